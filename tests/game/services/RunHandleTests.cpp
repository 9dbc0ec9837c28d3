#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "game/services/RunHandle.h"

namespace {

// Plain engine objects that outlive the runs below, as a controller of a
// leaked scene would.
struct Board : engine::Object {};
struct Album : engine::Object {};

TEST(RunHandle, OneSlotPerTypeAndRunAndANewRunStartsWithNone) {
  Board board;
  Album album;
  {
    engine::Runtime run;
    Lumora::RunHandle<Board>() = &board;
    EXPECT_EQ(Lumora::RunHandle<Board>().get(), &board);   // every caller of the type shares it
    EXPECT_EQ(Lumora::RunHandle<Album>().get(), nullptr);  // another type has its own
    Lumora::RunHandle<Album>() = &album;
    EXPECT_EQ(Lumora::RunHandle<Board>().get(), &board);
  }
  engine::Runtime next;
  EXPECT_EQ(Lumora::RunHandle<Board>().get(), nullptr);
  EXPECT_EQ(Lumora::RunHandle<Album>().get(), nullptr);
}

}  // namespace
