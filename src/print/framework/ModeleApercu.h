#pragma once
// The print preview without its window: the page shown and the navigation, the zoom and its
// fit to the room, the page and zoom typed by the user, the range and the copies sent to the
// printer, and the pages/copies dialog's document.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace brevanor {

// The integer of a text without blanks and tabs around it (none when it is not one).
std::optional<std::int64_t> LireEntierSaisiImp(std::string_view texte);

class TModeleApercu {
 public:
  static constexpr std::int32_t ZoomMin = 20, ZoomMax = 240, PasZoom = 20;

  std::int32_t NombrePages = 0;
  std::int32_t PageCourante = 1;
  std::int32_t Zoom = 100;
  std::int32_t PremierePage = 1, DernierePage = 1;
  std::uint8_t NumeroCible = 0;  // 1 printer, 2 e-mail, 3 and 4 publication
  bool DialogueSysteme = false;

  // A report with pages: its count and the last page to print; none changes nothing.
  void SetNombrePages(std::int32_t n);

  bool PeutPrecedente() const { return PageCourante > 1; }
  bool PeutSuivante() const { return PageCourante < NombrePages; }
  void Premiere() { PageCourante = 1; }
  void Precedente();
  void Suivante();
  void Derniere() { PageCourante = std::max<std::int32_t>(NombrePages, 1); }

  bool PeutZoomPlus() const { return Zoom <= ZoomMax - PasZoom; }
  bool PeutZoomMoins() const { return Zoom >= ZoomMin + PasZoom; }
  void ZoomPlus() { Zoom = Zoom > ZoomMax - PasZoom ? ZoomMax : Zoom + PasZoom; }
  void ZoomMoins() { Zoom = Zoom < ZoomMin + PasZoom ? ZoomMin : Zoom - PasZoom; }
  void SetZoom(std::int64_t z);
  // A page picture at this zoom could not be made: 20 less, within bounds; false when the zoom
  // was already the least (nothing smaller to try).
  bool ReduireApresEchec();
  // The zoom that fits the room (millimetres at screen resolution) to the page (hundredths
  // of a millimetre), by its width alone or by both sides, one percent less, within bounds.
  static std::int32_t ZoomAjuste(double largeurMm, double hauteurMm, double pageLargeur, double pageHauteur,
                                 bool largeurSeule);

  // Typed zoom: the text up to "%"; false when it is not an integer (the zoom stays).
  bool SaisirZoom(std::string_view texte);
  // Typed page, after the page word when the text begins with it, kept within the pages;
  // false when it is not an integer (the page stays).
  bool SaisirPage(std::string_view texte, std::string_view motPage);
  std::string TexteZoom() const { return std::to_string(Zoom) + "%"; }
  std::string TextePage(std::string_view motPage) const { return std::string(motPage) + " " + std::to_string(PageCourante); }

  // The window's width and height from the main window's: in landscape 85 % of each, at most
  // 1098 x 739; in portrait 95 %, at most 839 x 889.
  static std::pair<std::int32_t, std::int32_t> TailleFenetre(bool paysage, std::int32_t largeurPrincipale,
                                                             std::int32_t hauteurPrincipale);
  // The name the window's placement is kept under, by orientation (path part "Print").
  static const char* NomPlacement(bool paysage) { return paysage ? "poLandscape" : "poPortrait"; }

  // Whether sending lets the target lay the report out again (the page range then unused).
  bool RelancerMiseEnPage() const { return DialogueSysteme || NumeroCible == 2 || NumeroCible == 4; }
};

// The pages/copies dialog's document.
class TDocumentImprime {
 public:
  TDocumentImprime(std::int32_t pages, std::int32_t courante, std::int32_t copies)
      : NombrePages(pages), PageCourante(courante), Copies(copies) {
    ToutesLesPages();
  }
  std::int32_t NombrePages, PremierePage = 0, DernierePage = 0, PageCourante, Copies;

  // The current page and chosen pages are offered only with two pages or more.
  bool ChoixPossible() const { return NombrePages >= 2; }
  void ToutesLesPages();
  void PageEnCours() { PremierePage = DernierePage = PageCourante; }
  // Chosen pages: each edit accepted within its bounds, else the value stays; the text the
  // edit shows afterwards.
  std::string SaisirPremiere(std::string_view texte);
  std::string SaisirDerniere(std::string_view texte);
  // Each change of the copies edit: empty or "0" shows "1"; the text the edit shows.
  std::string SaisirCopies(std::string_view texte);
};

}  // namespace brevanor
