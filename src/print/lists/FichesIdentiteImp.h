#pragma once
// The identity print dialogs' rules, without their windows: the teachers', students' and
// guardians' dialogs (size, caption, document title, font sizes, the people gathered and
// counted, the refusal when nobody would print), the sheet options that never print a saved
// title, the guardian dialog's two modes (a list or sheets) each with its own saved options,
// and the guardians' list printable with the columns the user chose.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/framework/RapportListe.h"
#include "print/lists/ModesFiche.h"
#include "ui/displays/models/ImprimableGroupesDeRessource.h"
#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor {

class IRencontresImp;
class TGenreListeResponsables;
class TNetBase;
class TProprietes;
struct TEtatTriResponsables;

struct TDeclarationFicheIdentite {
  const char* ClasseDialogue;
  std::int32_t GenreListe;  // the plain gathering's kind: 2 teachers, 4 students, 17 guardians
  std::int32_t Largeur, Hauteur;
  const char* CleTitreFenetre;
  const char* CleTitreDocument;  // nullptr: none (the guardians' list)
  std::int32_t TailleMin, TailleMax;
};
extern const TDeclarationFicheIdentite DeclarationFicheIdentiteProfesseur, DeclarationFicheIdentiteEleve,
    DeclarationFicheIdentiteResponsable;
// The guardians' meeting sheets: one identity sheet per guardian of the meeting session's
// scopes (the selection, the session's guardians, all of them).
extern const TDeclarationFicheIdentite DeclarationFicheRencontreResponsable;

// The people of a dialog: the plain gathering, or for students, guardians and teachers opened
// from the meetings the meeting session's scopes (Rencontres given).
class TPersonnesFicheIdentite {
 public:
  TPersonnesFicheIdentite(const TDeclarationFicheIdentite& d, ISourcesRessourcesImp& sources,
                          IRencontresImp* rencontres = nullptr)
      : Declaration(d), Sources(sources), Rencontres(rencontres) {}
  // The count of each data choice (selection, extraction, all).
  std::array<std::int32_t, 3> Comptes();
  // "WinImpressionAucuneDonneeAImprimer" when nobody at all would print; empty otherwise.
  std::string TexteRefus();
  // The pairs of a data choice (0 to 2; another choice gives nobody), in their list's order.
  TTableRessourcesImp Personnes(std::int32_t choix);
  // The guardians' list: the people gathered with the display's sort settings replaced by the
  // print's for the time of the gathering, put back on leaving, also on an exception.
  TTableRessourcesImp PersonnesTriImpression(std::int32_t choix, const std::function<void()>& appliquerTriImpression,
                                             const std::function<void()>& restaurerTri);

 private:
  const TDeclarationFicheIdentite& Declaration;
  ISourcesRessourcesImp& Sources;
  IRencontresImp* Rencontres;
};

// The guardians of the print lists (kind 17) from the guardians' list kind, in the order of the
// guardians' display sort: 0 those selected, 1 the extracted ones, 2 all. Nobody for the other
// kinds.
class TSourcesResponsablesImp : public ISourcesRessourcesImp {
 public:
  TSourcesResponsablesImp(TGenreListeResponsables& genre, TEtatTriResponsables& tri) : Genre(genre), Tri(tri) {}
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genreListe, std::uint8_t choix) override;
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }

 private:
  TGenreListeResponsables& Genre;
  TEtatTriResponsables& Tri;
};

// The guardians of a data choice in the printed list's order: the display's two sort columns
// replaced by the print's (a level the print has not set keeps the display's) for the time of
// the gathering, put back after it.
TTableRessourcesImp ResponsablesTriImpression(TPersonnesFicheIdentite& personnes, std::int32_t choix,
                                              TEtatTriResponsables& tri, IServicesColonnesImprimees& colonnes);

// The sheet options: no page title, the document title from the key; applied again after the
// saved options are read, so that a saved title never prints on a sheet.
void PreparerOptionsFichesIdentite(TRapportListeZOK& rapport, const TDeclarationFicheIdentite& d);

// The guardian dialog's modes in its bag: "ChoixImp" (0 list, 1 sheets) and the nodes "Liste"
// and "Fiche" holding each mode's report options.
class TModesFicheResponsable : public TModesFiche {
 public:
  static constexpr std::int32_t ModeListe = 0, ModeFiche = 1;
  TModesFicheResponsable() : TModesFiche("ChoixImp", "Liste", "Fiche") {}
  // The report of the mode reads its node (the list's title, or the sheet options around it).
  void LireOptionsMode(TProprietes& sac, TRapportListeZOK& rapport) const;
};

// The guardians' list columns (print list 39), by column number.
inline constexpr std::array<const char*, 17> ColonnesListeResponsables = {
    "ColResponsableBidon",     "ColResponsableCivilite",       "ColResponsableNom",        "ColResponsablePrenom",
    "ColResponsableAdresse1",  "ColResponsableAdresse2",       "ColResponsableAdresse3",   "ColResponsableAdresse4",
    "ColResponsableCodePostal", "ColResponsableVille",         "ColResponsablePays",       "ColResponsableTelephone",
    "ColResponsableTelPortable", "ColResponsableAutreTelephone", "ColResponsableEmail",    "ColResponsableAvecSMS",
    "ColResponsableAdressePrivee"};
// The text of a guardian's cell; empty for the placeholder, the SMS mark and the private
// address columns.
std::string TexteCelluleResponsable(TNetBase* base, std::uint32_t responsable, std::int32_t colonne,
                                    const std::function<std::string(std::uint32_t)>& civilite,
                                    const std::function<std::string(std::uint32_t)>& ville,
                                    const std::function<std::string(std::uint32_t)>& pays);

// The guardians as a list: the columns the organiser prints (the first one that would reach
// the width gets what is left, the later ones are dropped), a header row of the catalogue's
// captions on every page, one row per guardian that still exists.
class TImprimableListeResponsable : public TImprimableListe {
  BV_CLASSE(TImprimableListeResponsable)

 public:
  TImprimableListeResponsable(TRapport& rapport, TNetBase* base, IListeParametrable& liste,
                              ICatalogueColonnes& catalogue, std::uint8_t mode)
      : TImprimableListe(rapport), Base(base), Liste(liste), Catalogue(catalogue), Mode(mode) {}
  const TTableRessourcesImp* Ressources = nullptr;  // not owned; set before each run
  std::function<const IImageImp*(std::string_view nom)> Image;
  std::function<std::string(std::uint32_t)> Civilite, Ville, Pays;

  void Commencer() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool DessinerElements(TBlocImpression& bloc) override;
  void AppliquerPolices() override;

 private:
  TNetBase* Base;
  IListeParametrable& Liste;
  ICatalogueColonnes& Catalogue;
  std::uint8_t Mode;
};

}  // namespace brevanor
