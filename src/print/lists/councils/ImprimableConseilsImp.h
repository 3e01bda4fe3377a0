#pragma once
// The sessions and councils print, without its window: the printable that draws the rows of
// the council list model in each of its three layouts (the list in the columns the column
// organiser prints, the table of time slots by president, the convocations), the table's column
// widths and line height factor, and the three runs. The list run borrows the councils
// display's sort and selection and gives them back on every path.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/CatalogueColonnesImp.h"
#include "print/framework/ImprimableListe.h"
#include "print/framework/RapportListe.h"
#include "print/lists/councils/ConseilsListeImp.h"

namespace brevanor {

class IImageImp;
class IListeParametrable;

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpConseilsListeSessionEtConseil = "TFicheImpConseilsListeSessionEtConseil";

// The state pictures of a council's state 0 to 4, in colour or in black and white.
const char* ImageEtatConseil(std::uint8_t etat, bool noirEtBlanc);

// The table's column widths, in tenths of a millimetre.
struct TLargeursTableauConseils {
  std::int32_t Date = 0, Heure = 0, President = 0;
};
// From the widths of the longest texts framed by "X" (long and short dates, "99h99", the
// presidents' heading), the usable width and c president columns: the short dates from 4
// columns on or when the presidents would not fit beside the long ones; one president column
// takes two thirds of the room, or the president width when that is larger, or the whole room
// when even that is smaller than the president width. False when c is 0.
bool CalculerLargeursTableauConseils(std::int32_t c, std::int32_t dateLongue, std::int32_t dateCourte,
                                     std::int32_t heure, std::int32_t president, std::int32_t total,
                                     TLargeursTableauConseils& largeurs);

class TImprimableConseilsSession : public TImprimableOldListe {
  BV_CLASSE(TImprimableConseilsSession)

 public:
  TImprimableConseilsSession(TRapport& rapport, const TCatalogueColonnesImp& catalogue)
      : TImprimableOldListe(rapport), Catalogue(catalogue) {}
  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;

  std::int32_t Genre = GenreListeConseil;
  TOptionsConseils Options;
  // The list layout's columns: those the organiser shows in its printed zone (none: none).
  IListeParametrable* Liste = nullptr;
  // A teacher's name for the heading of one list per teacher.
  const IConseilsSessionImp* Session = nullptr;
  std::function<const IImageImp*(std::string_view nom)> Image;
  // The table's widths and president columns.
  TLargeursTableauConseils Largeurs;

  // The rows of a run (not owned; none outside one).
  const std::vector<TLigneListeConseil>* LignesListe = nullptr;
  const std::vector<TLigneTableauConseil>* LignesTableau = nullptr;
  const std::vector<TLigneConvocation>* LignesConvoc = nullptr;
  void OublierLignes();

 private:
  void CelluleListe(std::int32_t position, std::int32_t ligne, bool titre, const TRect& r, TCanevasImp& c);
  void CelluleTableau(std::int32_t colonne, std::int32_t ligne, bool titre, const TRect& r, TCanevasImp& c);
  void CelluleConvocation(bool titre, const TRect& r, TCanevasImp& c);
  // The row of the page row (from 0 below the title rows), none past the rows.
  template <class L>
  const L* LignePage(const std::vector<L>* lignes, std::int32_t ligne) const;
  const IImageImp* ImageNommee(std::string_view nom) const { return Image ? Image(nom) : nullptr; }

  const TCatalogueColonnesImp& Catalogue;
  std::int32_t Courante = 0;  // the current row, from 1
};

// ---- Runs

// What a run reads besides the printable: the data choice, the councils and their display.
struct TDonneesImpressionConseils {
  const IConseilsSessionImp* Session = nullptr;
  IAffichageConseilsImp* Affichage = nullptr;
  std::int32_t ChoixDonnees = 2;
  platform::TParametresRegionaux Regional;
};

// The list: the display's current council, selection and sort borrowed (the sort column of the
// option, or the display's own at position 9), the councils sorted, the rows made with the
// dates fitted to the printed date columns and printed; the display given back as it was on
// every path.
bool ImprimerListeConseils(TRapportOldListeZOK& rapport, TImprimableConseilsSession& imprimable,
                           const TDonneesImpressionConseils& donnees, bool apercu);
// The number of rows of the table built at a line height factor.
std::int32_t ConstruireTableauConseils(TRapportOldListeZOK& rapport, TImprimableConseilsSession& imprimable,
                                       const std::vector<TConseilSessionImp>& conseils,
                                       const TDonneesImpressionConseils& donnees, double facteur,
                                       std::vector<TLigneTableauConseil>& lignes);
// The table at the factor that fits (1.8, or less for a table of exactly two pages); false,
// with nothing printed, without any placed council among the chosen ones.
struct TResultatTableauConseils {
  double Facteur = 0;       // the line height factor it was laid out at
  bool AucunPlace = false;  // no placed council among the chosen ones
};
bool ImprimerTableauConseils(TRapportOldListeZOK& rapport, TImprimableConseilsSession& imprimable,
                             const TDonneesImpressionConseils& donnees, bool apercu,
                             TResultatTableauConseils* resultat = nullptr);
bool ImprimerConvocationsConseils(TRapportOldListeZOK& rapport, TImprimableConseilsSession& imprimable,
                                  const TDonneesImpressionConseils& donnees, bool apercu);

}  // namespace brevanor
