#pragma once
// The courses not held print, without its window: its options, the print's own models of the
// courses not held (one for all the selected resources, or one per resource, each recomputed
// and expanded as the display shows it), its print rows (visible rows, each followed by the
// detail lines of the courses held in its place when asked), the columns of each mode, the
// printable (period line, cause line, title row, rows several lines high, detail lines) and
// the run, which forces one resource per page for a PDF written one document per resource and
// puts the saved option back whatever happens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/daily/AffichagesQuotidiensImp.h"
#include "print/daily/SourcesListesImp.h"
#include "print/framework/RapportListe.h"

namespace brevanor {

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpCoursNonAssures = "TFicheImpCoursNonAssures";

class TOptionsCNA : public TOptionsImprimableListe {
  BV_CLASSE(TOptionsCNA)

 public:
  // The session may see the absence reasons: the reason and status columns print only then.
  // Not saved; the two boxes default to it.
  bool MotifsAutorises = true;
  bool AvecMotifs = true, AvecStatuts = true;
  bool AvecProfesseurs = true;
  bool AvecADonneLieu = true;
  bool AvecDetailsSubstitution = false;
  bool UneRessourceParPage = false;

  void AutoriserMotifs(bool autorises);
  bool DetailsVoulus() const { return AvecADonneLieu && AvecDetailsSubstitution; }
  // The list options, then the six keys; a key missing from the bag keeps its value.
  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

// The print's own model of the courses not held of some resources, made from the display's:
// its settings copied, depth 4, the display's period, every row visible and expanded and then
// the display's flags taken for the rows the display has, and the detail lines of the visible
// occurrences when they are wanted.
class TInfosImpressionCoursNonAssures {
 public:
  TInfosImpressionCoursNonAssures(const IInfosAffichageCoursNonAssures& affichage,
                                  const std::vector<std::uint32_t>& selection, bool details);

  struct TLigneImprimee {
    const TLigneCoursNonAssure* Ligne = nullptr;  // the row, or the occurrence of the detail line
    bool Detail = false;
    TLigneDetailCours LigneDetail;
  };
  // Visible rows plus, with the details, their detail lines.
  std::int32_t NombreLignes() const;
  // Print row n (from 1); false when there is none.
  bool LireLigne(std::int32_t n, TLigneImprimee& ligne) const;
  const std::vector<std::uint32_t>& Selection() const { return SelectionImp; }
  const IInfosAffichageCoursNonAssures& Modele() const { return *ModeleImp; }

 private:
  std::unique_ptr<IInfosAffichageCoursNonAssures> ModeleImp;
  std::unique_ptr<IDetailCoursNonAssures> Detail;
  std::vector<std::uint32_t> SelectionImp;
  std::vector<std::int32_t> Visibles;  // indexes of the visible rows, in display order
};

// One data list: its model, owned.
class TListeCoursNonAssures : public TListe {
  BV_CLASSE(TListeCoursNonAssures)

 public:
  explicit TListeCoursNonAssures(std::unique_ptr<TInfosImpressionCoursNonAssures> infos);
  std::unique_ptr<TInfosImpressionCoursNonAssures> Infos;
  bool LignesFinies() const override { return LigneCourante >= Infos->NombreLignes(); }
};

// Text lines of a row: 1 for kinds 0 to 2; for an occurrence the larger count of its distinct
// reasons and statuses, at least 1.
std::int32_t NombreLignesTexteCNA(const TLigneCoursNonAssure& ligne);
// The printed columns of a mode under the options.
std::vector<std::int32_t> ColonnesCoursNonAssures(bool classes, const TOptionsCNA& options);
// The cause line: "Cours non assurés : " and the cause filter's words (none for another filter).
std::string TexteCauseCoursNonAssures(std::int32_t filtre);
// The status pictures: 0 "AbsAnnulation", 1 to 3 the teachers' reasons, any other "AbsClasse".
const char* ImageStatutCoursNonAssure(std::uint8_t statut);
// A reason's text: its name ("Manuel" for status 0) and its absent resources in brackets.
std::string TexteMotifCoursNonAssure(const TMotifCoursNonAssure& motif);

class TImprimableCoursNonAssures : public TImprimableSourcesListes {
  BV_CLASSE(TImprimableCoursNonAssures)

 public:
  using TImprimableSourcesListes::TImprimableSourcesListes;
  TOptionsCNA& OptionsCNA() const { return static_cast<TOptionsCNA&>(Options()); }

  // The display's model, given before each run; not owned.
  const IInfosAffichageCoursNonAssures* Affichage = nullptr;
  // The names the documents take; none: no names.
  INomsRessourcesImp* Noms = nullptr;
  // Whether a course is co-taught; none: no course is.
  std::function<bool(std::uint32_t cours)> EstCoEnseignement;

  bool Classes() const;
  TListeCoursNonAssures* ListeCNA() const { return dynamic_cast<TListeCoursNonAssures*>(ListeCourante()); }

  TPossede<TOptionsImprimable> CreerOptionsImprimable() override;
  void AppliquerPolices() override;
  void Commencer() override;
  std::string GetNomDocument(std::int32_t page, bool& nouveau) override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool DessinerElements(TBlocImpression& bloc) override;
  void DessinerEnTeteListe(TBlocImpression& bloc) override;
  std::int32_t HauteurEnTeteListe(TBlocImpression& bloc) override;

 private:
  void DessinerLigne(TBlocImpression& bloc, TListe& l, const TLigneCoursNonAssure& ligne);
  void DessinerDetail(TBlocImpression& bloc, TListe& l, const TLigneDetailCours& detail);
};

// The run: "UneRessourceParPage" set for it when the target is the PDF written one document per
// resource, the display's model handed to the printable, the report run; the option's value is
// back in every case, also when the run raises. Whether it was done.
bool ImprimerCoursNonAssures(TRapportListeZOK& rapport, TImprimableCoursNonAssures& imprimable,
                             const IInfosAffichageCoursNonAssures& affichage, bool apercu);

}  // namespace brevanor
