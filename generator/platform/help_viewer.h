#pragma once

namespace ostrogar {

// The program's help: topics by help context number, and the contents.
class IHelpViewer {
 public:
  virtual ~IHelpViewer() = default;
  virtual void ShowTopic(int contextNumber) = 0;
  virtual void ShowContents() = 0;
};

}  // namespace ostrogar
