/*
 * Checks the rules that limit a text box by lines, characters per line and total length.
 * DecisionTouche answers before a key acts, DecisionCollage before a paste, and LigneEnTrop and
 * CaracteresEnTrop tell what to remove after a change. The functions work on a TEtat of line
 * lengths and caret position, not on the text, so each case is a handful of numbers.
 */
#include <gtest/gtest.h>

#include "ui/kit/models/LimitesMemo.h"

namespace brevanor::memo {
namespace {

constexpr TCurseurMemo Inchange = TCurseurMemo::Inchange, FinDeLigne = TCurseurMemo::FinDeLigne,
                       Suivante = TCurseurMemo::DebutLigneSuivante;
constexpr TMessageMemo Aucun = TMessageMemo::Aucun, MaxLignes = TMessageMemo::MaxLignes,
                       MaxCar = TMessageMemo::MaxCaracteresParLigne;
constexpr TToucheMemo Car = TToucheMemo::Caractere, Retour = TToucheMemo::RetourArriere,
                      Suppr = TToucheMemo::Suppression, Entree = TToucheMemo::Entree;

TEST(LimitesMemo, KeysOnTheLinesAndTheCaret) {
  struct Cas {
    const char* Quoi;
    // In order: lines, characters per line, total; 0 means no limit.
    TLimites Limites;
    // In order: line lengths, caret line and column from 0, selection length, and the number of
    // lines displayed when wrapping makes it larger.
    TEtat Etat;
    TToucheMemo Touche;
    // Decides whether a refused character or Backspace shows a message; a refused Delete shows one
    // even when this is false.
    bool MessageSaisie;
    // The default decision lets the key through. Joining lines adds their lengths: 6 + 5 = 11
    // exceeds 10, 5 + 5 does not. Line breaks count in the total, so two lines of 2 make 5 and
    // fill that limit, unless a selection is about to be replaced. A refused Enter goes to the
    // next line if there is one, otherwise to the end of the line with a message.
    TDecision Attendu;
  } cas[] = {
      {"tenth character", {0, 10}, {{9}, 0, 9}, Car, false, {}},
      {"eleventh refused silently", {0, 10}, {{10}, 0, 10}, Car, false, {false, Inchange, Aucun}},
      {"eleventh refused with its message", {0, 10}, {{10}, 0, 3}, Car, true, {false, Inchange, MaxCar}},
      {"a full other line does not matter", {0, 10}, {{10, 2}, 1, 2}, Car, true, {}},
      {"backspace joining 6 and 5", {0, 10}, {{6, 5}, 1, 0}, Retour, false, {false, Inchange, Aucun}},
      {"backspace joining 6 and 5, plain memo", {0, 10}, {{6, 5}, 1, 0}, Retour, true, {false, Inchange, MaxCar}},
      {"backspace joining 5 and 5", {0, 10}, {{5, 5}, 1, 0}, Retour, false, {}},
      {"backspace inside the line", {0, 10}, {{6, 5}, 1, 2}, Retour, false, {}},
      {"backspace on a selection", {0, 10}, {{6, 5}, 1, 0, 3}, Retour, false, {}},
      {"backspace on the first line", {0, 10}, {{12}, 0, 0}, Retour, false, {}},
      {"delete joining 6 and 5", {0, 10}, {{6, 5}, 0, 6}, Suppr, false, {false, Inchange, MaxCar}},
      {"delete before the end", {0, 10}, {{6, 5}, 0, 5}, Suppr, false, {}},
      {"delete on the last line", {0, 10}, {{6, 5}, 1, 5}, Suppr, false, {}},
      {"delete on the last allowed line", {2, 10}, {{6, 6, 5}, 1, 6}, Suppr, false, {}},
      {"enter under the line limit", {3, 0}, {{1, 1}, 1, 1}, Entree, false, {}},
      {"enter on line 3 of 3", {3, 0}, {{4, 4, 4}, 2, 1}, Entree, false, {false, FinDeLigne, MaxLignes}},
      {"enter on line 1 of 3", {3, 0}, {{4, 4, 4}, 0, 2}, Entree, false, {false, Suivante, Aucun}},
      {"enter when a wrapped line fills the limit", {3, 0}, {{30, 4}, 1, 0, 0, 3}, Entree, false,
       {false, FinDeLigne, MaxLignes}},
      {"no limit set", {0, 0}, {{400, 400}, 1, 0}, Retour, false, {}},
      {"total limit reached", {0, 0, 5}, {{2, 2}, 1, 2}, Car, false, {false, Inchange, Aucun}},
      {"total limit with a selection", {0, 0, 5}, {{2, 2}, 1, 2, 1}, Car, false, {}},
      {"enter at the total limit", {0, 0, 5}, {{5}, 0, 5}, Entree, false, {false, Inchange, Aucun}},
  };
  for (const Cas& c : cas) EXPECT_EQ(DecisionTouche(c.Limites, c.Etat, c.Touche, c.MessageSaisie), c.Attendu) << c.Quoi;
}

TEST(LimitesMemo, PasteFitsOnTheCaretsLineOrChangesNothing) {
  // The limit per line refuses the whole paste, while the total limit shortens it.
  const TDecisionCollage refuse{false, 0, TMessageMemo::CollageImpossible};
  EXPECT_EQ(DecisionCollage({0, 10}, {{5}, 0, 5}, 8), refuse);
  // Replacing the 4 selected characters would leave 5 - 4 + 8 = 9, under 10, but the selection is
  // not deducted here.
  EXPECT_EQ(DecisionCollage({0, 10}, {{5, 0}, 0, 1, 4}, 8), refuse);  // a selection does not make room
  EXPECT_EQ(DecisionCollage({0, 10}, {{5}, 0, 5}, 5), (TDecisionCollage{true, 5}));
  EXPECT_EQ(DecisionCollage({0, 0}, {{500}, 0, 5}, 300), (TDecisionCollage{true, 300}));
  // The total limit keeps what fits, the selection being replaced.
  EXPECT_EQ(DecisionCollage({0, 0, 10}, {{6}, 0, 6}, 8), (TDecisionCollage{true, 4}));
  EXPECT_EQ(DecisionCollage({0, 0, 10}, {{10}, 0, 0, 3}, 8), (TDecisionCollage{true, 3}));
  // With no room left the paste is still accepted, with 0 characters and no message.
  EXPECT_EQ(DecisionCollage({0, 0, 10}, {{10}, 0, 10}, 8), (TDecisionCollage{true, 0}));
}

TEST(LimitesMemo, WhatTheLineLimitTakesOffAfterAChange) {
  // The result is an index from 0, so 3 is the fourth line, the first beyond a limit of three; -1
  // means nothing to remove.
  EXPECT_EQ(LigneEnTrop({3, 0}, 4), 3);
  EXPECT_EQ(LigneEnTrop({3, 0}, 3), -1);
  EXPECT_EQ(LigneEnTrop({0, 10}, 40), -1);
  // At most 2 characters go at a time, and no more than are there: 12 gives 2, 1 gives 1. The
  // answer is 0 when the line count is within the limit or the line is not one in excess.
  EXPECT_EQ(CaracteresEnTrop({3, 0}, 3, 4, 12), 2);
  EXPECT_EQ(CaracteresEnTrop({3, 0}, 3, 4, 1), 1);
  EXPECT_EQ(CaracteresEnTrop({3, 0}, 3, 3, 12), 0);
  EXPECT_EQ(CaracteresEnTrop({3, 0}, 2, 4, 12), 0);
  EXPECT_EQ(CaracteresEnTrop({0, 0}, 3, 4, 12), 0);
  // 3 + 0 + 2 characters plus 2 line breaks make 7. With no lines there is no break to count, and
  // the total must be 0, not -1.
  EXPECT_EQ((TEtat{{3, 0, 2}}.Total()), 7);
  EXPECT_EQ(TEtat{}.Total(), 0);
}

}  // namespace
}  // namespace brevanor::memo
