#pragma once
// The planning of the current meeting session as the planning display shows it: its teacher
// columns side by side over a time scale in minutes, each placed meeting a box over its length
// with the student, the guardians and two lines of the grid's cell settings. Pages are cut by
// groups of teacher columns, then by slices of the session; every page is a title row, a room
// and a teacher row and one grid row stretched down the page, then blank rows (and the legend
// when wishes are printed). The planning keeps its own wish colours and grey palette.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "print/lists/ListesRessources.h"

namespace brevanor {

struct TOptionsPlanningRencontre {
  std::int32_t ProfesseursParPage = 6;   // "C_ProfesseursParPage", 1 to 10
  std::int32_t MinutesParPage = 180;     // "U_DureeMinuteParPage", a multiple of 15
  bool Desiderata = false;               // "B_Desiderata"
  bool ClasseEleve = false;              // "B_ClasseEleve"
};
TOptionsPlanningRencontre LireOptionsPlanningRencontre(const TProprietes* sac);
void EcrireOptionsPlanningRencontre(TProprietes& sac, const TOptionsPlanningRencontre& o);
// The minutes a page within a session: at most the session rounded up to a quarter hour, a
// multiple of 15, at least 15.
std::int32_t MinutesParPageSession(std::int32_t minutes, std::int32_t dureeSession);

// The planning's own wish colours (clNone past 2): white, 0x39A4F7, 0x20E451; in black and
// white: white, the button face, grey.
TColor CouleurVoeuPlanning(std::uint8_t voeu, bool noirEtBlanc);

// Rows: Sorte the kind below, Valeur the time slice (from 1), Textes[0] a title's text; Valeurs
// the teachers of the page's ten columns, then the columns of the same room before each, then
// whether each ends its room group on the page.
enum : std::int32_t { SorteBlanchePlanning = 0, SorteTitrePlanning = 1, SorteSallePlanning = 2,
                      SorteProfesseurPlanning = 3, SorteGrillePlanning = 4, SorteLegendePlanning = 5 };
inline constexpr std::size_t ColonnesPlanningMax = 10;
struct TMiseEnPagePlanning {
  std::int32_t ProfesseursParPage = 6, MinutesParPage = 180, LignesParPage = 0;
  bool Desiderata = false, RegroupementParSalle = true;
};
// The pages of a planning: raises EExceptionImpressionImpossibleEspace when a page holds
// fewer lines than a page of the planning needs (10 with the legend, 6 without).
std::vector<TLigneListeRessource> LignesPlanningRencontre(const std::vector<TColonnePlanningRencontreImp>& colonnes,
                                                           const TSessionRencontreImp& session, std::string_view titre,
                                                           const TMiseEnPagePlanning& m);

class TImprimablePlanningRencontre : public TImprimableListeRessources {
  BV_CLASSE(TImprimablePlanningRencontre)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  // What a run draws with (not owned).
  IRencontresImp* Rencontres = nullptr;
  IFenetresRencontresImp* Fenetres = nullptr;
  TSessionRencontreImp Session;
  std::uint32_t NumeroSession = 0;
  TMiseEnPagePlanning MiseEnPage;
  bool ClasseEleve = false;
  // The run prints the planning's grey palette.
  bool NoirEtBlanc = false;

 private:
  void DessinerCase(std::int32_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  void DessinerGrilleHeures(const TLigneListeRessource& l, const TRect& r, TCanevasImp& c);
  void DessinerGrilleProfesseur(const TLigneListeRessource& l, std::uint32_t professeur, const TRect& r,
                                TCanevasImp& c);
  void DessinerRencontre(const TRencontreImp& rencontre, const TLigneListeRessource& l, const TRect& cellule,
                         std::int32_t u, TCanevasImp& c);
  void DessinerLegende(TRect r, TCanevasImp& c);
  std::int32_t Colonnes() const { return std::max(MiseEnPage.ProfesseursParPage, 1); }
};

extern const TDeclarationListeRessource DeclarationPlanningRencontre;

class TContenuPlanningRencontreImp : public TContenuMembreListe<TImprimablePlanningRencontre> {
 public:
  TContenuPlanningRencontreImp(TNetBase* base, IRencontresImp* rencontres, IFenetresRencontresImp* fenetres);
  std::array<std::uint32_t, 3> Comptes() override { return {0, 0, 1}; }
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  void PreparerDemande(TDemandeListeRessource& demande) override;
  void ApresImpression() override;
  TPanneauMembre PanneauMembre() const override { return {4, 12, false, false}; }
  std::array<const char*, 2> ClesPagesOptions() const override { return {"FicImpGrilleRencontreProfesseurContenu", nullptr}; }
  bool* ValeurOption(std::int32_t valeur) override;
  TListeMembre ListeMembre(std::int32_t valeur) override;
  void ChoisirListeMembre(std::int32_t valeur, std::int32_t index) override;
  void LireOptions(const TProprietes* sac) override;
  void EcrireOptions(TProprietes& sac) override { EcrireOptionsPlanningRencontre(sac, Options); }
  TOptionsPlanningRencontre Options;

 private:
  TSessionRencontreImp SessionCourante() const;
  IRencontresImp* Rencontres;
  IFenetresRencontresImp* Fenetres;
  // The printer's black-and-white option while a run uses the grey palette.
  bool* NoirEtBlancCible = nullptr;
};

}  // namespace brevanor
