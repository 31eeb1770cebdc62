#pragma once

#include <string_view>

namespace zandparts {

/// A row of a figure's table of handles: a variable, and the member that holds its value.
template <class Member>
struct zdHandle {
  std::string_view name;
  Member member;
};
template <class Member>
zdHandle(const char*, Member) -> zdHandle<Member>;

}  // namespace zandparts
