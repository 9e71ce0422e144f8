#pragma once

#include <functional>
#include <type_traits>
#include <utility>

// The quiz window of each topic, as the main window registers it at start-up,
// so that a link from one topic's quiz can open another's without this folder
// knowing the windows above it.
namespace TopicRegistry {
// Shows the topic's quiz window modally and returns when it has closed;
// false when the window refused (it is open already).
using QuizOpener = std::function<bool()>;

void RegisterQuiz(int topicCode, QuizOpener open);
// An opener that never refuses.
template <class Open, std::enable_if_t<std::is_void_v<std::invoke_result_t<Open &>>, int> = 0>
void RegisterQuiz(int topicCode, Open open)
{
    RegisterQuiz(topicCode, QuizOpener([open = std::move(open)]() mutable {
                     open();
                     return true;
                 }));
}
// Opens the registered quiz window of the topic; false when the code names no
// topic, nothing is registered for it or the window refused.
bool ShowQuiz(long topicCode);
// Forgets every registration (tests).
void Clear();
} // namespace TopicRegistry
