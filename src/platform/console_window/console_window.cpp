#include "platform/console_window/console_window.h"

#include <imgui.h>

#include "platform/console/console.h"

namespace engine {

void ConsoleWindow::add_line(const std::string& line) {
    lines_.push_back(line);
    while (lines_.size() > 2000) lines_.pop_front();
    scroll_ = true;
}

void ConsoleWindow::draw() {
    if (!open_) return;
    ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x, io.DisplaySize.y * 0.45f), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (!ImGui::Begin("Console", nullptr,
                      ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                          ImGuiWindowFlags_NoSavedSettings)) {
        ImGui::End();
        return;
    }
    const float input_height = ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("output", ImVec2(0, -input_height), false);
    for (const std::string& l : lines_) {
        ImVec4 colour(0.85f, 0.85f, 0.85f, 1.0f);
        if (l.rfind("! ", 0) == 0 || l.rfind("error: ", 0) == 0) colour = ImVec4(1.0f, 0.45f, 0.4f, 1.0f);
        else if (l.rfind("warning: ", 0) == 0) colour = ImVec4(1.0f, 0.8f, 0.35f, 1.0f);
        else if (l.rfind("= ", 0) == 0) colour = ImVec4(0.55f, 0.9f, 0.55f, 1.0f);
        else if (l.rfind("> ", 0) == 0) colour = ImVec4(0.6f, 0.75f, 1.0f, 1.0f);
        ImGui::TextColored(colour, "%s", l.c_str());
    }
    if (scroll_) {
        ImGui::SetScrollHereY(1.0f);
        scroll_ = false;
    }
    ImGui::EndChild();
    if (focus_) {
        ImGui::SetKeyboardFocusHere();
        focus_ = false;
    }
    ImGui::PushItemWidth(-1);
    if (ImGui::InputText("##command", input_, sizeof input_, ImGuiInputTextFlags_EnterReturnsTrue)) {
        std::string line(input_);
        input_[0] = '\0';
        // The backquote that opens the console must not end up in the command.
        while (!line.empty() && line.back() == '`') line.pop_back();
        if (!line.empty()) console_.run_line(line);
        focus_ = true;
    }
    ImGui::PopItemWidth();
    ImGui::End();
}

}  // namespace engine
