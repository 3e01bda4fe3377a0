#pragma once
// The summary by reason of the courses not held, printed without its window: the rows the
// summary display shows, in its order and as far as it is expanded, under the period line and
// the title row, each row in its colour kind (one lower for the teachers' absences) with the
// status pictures, the reason colours and the durations. The reason names and colours print
// only with the right to see the absence reasons; the status pictures always.
#include <cstdint>
#include <string>

#include "print/daily/AffichagesQuotidiensImp.h"
#include "print/daily/SourcesListesImp.h"

namespace brevanor {

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpRecapitulatifCoursNonAssures = "TFicheImpRecapitulatifCoursNonAssures";

// The colour kind of a row kind (0 status, 1 reason, 2 class with its parts, 3 resource): 3, 2, 1
// and 0, one lower for the teachers' absences (genre 0).
std::int32_t GenreCouleurRecap(std::uint8_t genreLigne, std::uint8_t genreRecap);
// The status pictures: 1 to 3 the teachers' reasons, 4 "AbsClasse", any other "AbsAnnulation".
const char* ImageStatutRecap(std::uint8_t statut);
// The page title of a summary genre.
std::string TitreRecapCoursNonAssures(std::uint8_t genre);

class TImprimableRecapCoursNonAssures : public TImprimableSourcesListes {
  BV_CLASSE(TImprimableRecapCoursNonAssures)

 public:
  using TImprimableSourcesListes::TImprimableSourcesListes;

  // The summary display's rows, given before each run; not owned.
  const IInfosAffichageRecapCoursNonAssures* Affichage = nullptr;
  // Whether the absence reasons may print (set by the dialog from the session's rights).
  bool VoirMotifs = true;

  void AppliquerPolices() override;
  void Commencer() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool DessinerElements(TBlocImpression& bloc) override;
  void DessinerEnTeteListe(TBlocImpression& bloc) override;
  std::int32_t HauteurEnTeteListe(TBlocImpression& bloc) override { return 3 * bloc.HauteurLigne; }

 private:
  void DessinerLigne(TBlocImpression& bloc, TListe& l, const TLigneRecapCoursNonAssures& ligne);
};

}  // namespace brevanor
