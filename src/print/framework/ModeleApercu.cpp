/*
 * Holds the arithmetic behind a print preview and its pages/copies dialog. Typed text goes through
 * one strict integer parser, and the number is then checked against the current bounds before it
 * reaches a field. Preview entries are pulled into range, while the dialog's first and last pages
 * are refused when out of range and the kept value is returned as text. Moving forward needs a
 * page count from SetNombrePages first, as the count starts at 0.
 */
#include "print/framework/ModeleApercu.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brevanor {

std::optional<std::int64_t> LireEntierSaisiImp(std::string_view texte) {
  const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
  while (!texte.empty() && blanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && blanc(texte.back())) texte.remove_suffix(1);
  // from_chars takes a leading minus but not a plus, so one plus is dropped here: "+12" gives 12.
  if (!texte.empty() && texte.front() == '+') texte.remove_prefix(1);
  std::int64_t v = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  // The whole text must be consumed: "12a" stops at the letter and a number too big for 64 bits
  // sets the error, so both give none.
  if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
  return v;
}

void TModeleApercu::SetNombrePages(std::int32_t n) {
  if (n < 1) return;
  NombrePages = n;
  DernierePage = n;
  // The page shown survives when it still exists: page 7 becomes 3 if the new count is 3.
  PageCourante = std::clamp(PageCourante, 1, n);
}

void TModeleApercu::Precedente() {
  if (PeutPrecedente()) --PageCourante;
}
void TModeleApercu::Suivante() {
  if (PeutSuivante()) ++PageCourante;
}

// From 30 the zoom goes to 20 with true, and the next call gives false, which ends a caller's
// retries.
bool TModeleApercu::ReduireApresEchec() {
  if (Zoom <= ZoomMin) return false;
  SetZoom(static_cast<std::int64_t>(Zoom) - PasZoom);
  return true;
}

void TModeleApercu::SetZoom(std::int64_t z) { Zoom = static_cast<std::int32_t>(std::clamp<std::int64_t>(z, ZoomMin, ZoomMax)); }

std::int32_t TModeleApercu::ZoomAjuste(double largeurMm, double hauteurMm, double pageLargeur, double pageHauteur,
                                       bool largeurSeule) {
  if (pageLargeur <= 0 || pageHauteur <= 0) return 100;
  const double l = largeurMm * 100 / pageLargeur, h = hauteurMm * 100 / pageHauteur;
  // A room 105 mm wide for a page of 21000 gives 0.5, so 50, then 49 after the one percent taken
  // off.
  const double f = std::floor((largeurSeule ? l : std::min(l, h)) * 100);
  return static_cast<std::int32_t>(std::clamp(f - 1, double{ZoomMin}, double{ZoomMax}));
}

std::pair<std::int32_t, std::int32_t> TModeleApercu::TailleFenetre(bool paysage, std::int32_t largeurPrincipale,
                                                                   std::int32_t hauteurPrincipale) {
  const std::int64_t part = paysage ? 85 : 95;
  const auto taille = [part](std::int32_t principale, std::int64_t maximum) {
    // The product is made in 64 bits so it can't overflow; a portrait width of 1000 gives 950, cut
    // to 839.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{principale} * part / 100, 0, maximum));
  };
  return {taille(largeurPrincipale, paysage ? 1098 : 839), taille(hauteurPrincipale, paysage ? 739 : 889)};
}

bool TModeleApercu::SaisirZoom(std::string_view texte) {
  // Without a "%" find gives npos and substr keeps the whole text.
  const auto v = LireEntierSaisiImp(texte.substr(0, texte.find('%')));
  if (!v) return false;
  SetZoom(*v);
  return true;
}

bool TModeleApercu::SaisirPage(std::string_view texte, std::string_view motPage) {
  if (!motPage.empty() && texte.starts_with(motPage)) texte.remove_prefix(motPage.size());
  const auto v = LireEntierSaisiImp(texte);
  if (!v) return false;
  // The inner max keeps the upper bound at 1 when there are no pages, as clamp needs ordered
  // bounds.
  PageCourante = static_cast<std::int32_t>(std::clamp<std::int64_t>(*v, 1, std::max(NombrePages, 1)));
  return true;
}

void TDocumentImprime::ToutesLesPages() {
  PremierePage = NombrePages > 0 ? 1 : 0;
  DernierePage = NombrePages;
}

std::string TDocumentImprime::SaisirPremiere(std::string_view texte) {
  const auto v = LireEntierSaisiImp(texte);
  // Testing against the other end keeps the range ordered: with 3 to 5 chosen, typing 6 here
  // returns "3".
  if (v && *v >= 1 && *v <= DernierePage) PremierePage = static_cast<std::int32_t>(*v);
  return std::to_string(PremierePage);
}

std::string TDocumentImprime::SaisirDerniere(std::string_view texte) {
  const auto v = LireEntierSaisiImp(texte);
  if (v && *v >= PremierePage && *v <= NombrePages) DernierePage = static_cast<std::int32_t>(*v);
  return std::to_string(DernierePage);
}

std::string TDocumentImprime::SaisirCopies(std::string_view texte) {
  if (texte.empty() || texte == "0") {
    Copies = 1;
    return "1";
  }
  if (const auto v = LireEntierSaisiImp(texte); v && *v >= 1 && *v <= 9999) Copies = static_cast<std::int32_t>(*v);
  return std::string(texte);
}

}  // namespace brevanor
