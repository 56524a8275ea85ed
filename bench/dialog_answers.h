// Answers the modal dialogs that open from now on, as a user would: one text per dialog,
// typed into its edit field and confirmed with OK, or an empty text for Cancel.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace bench {

class DialogAnswers {
  public:
    explicit DialogAnswers(std::vector<std::string> answers);
    ~DialogAnswers();
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    // True when every answer was given and no further dialog opened.
    bool done() const { return answers_.empty() && unexpected_ == 0; }

  private:
    void poll();

    std::deque<std::string> answers_;
    int unexpected_ = 0;
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

} // namespace bench
