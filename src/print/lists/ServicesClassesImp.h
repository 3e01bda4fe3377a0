#pragma once
// The class service print of the next year's preparation: the service list of the class-service
// display at its deployment level, one line per class, class part, subject and course, coloured
// by level, with the columns the dialog's boxes choose. One page per class (forced for a run
// writing one PDF document per class, the saved option kept) starts each class block on a page;
// every page's last line and every block's end close the class and part cells, and a course row
// opening a page repeats its class and part in grey italic. Each page names the class of its
// block, also on the rows of a class part.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/lists/ListesRessources.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// A row of the service list as the class-service display shows it: a class (no subject, its
// reference its group's), a class part (no subject), a subject, or a course, with the texts the
// display writes for it.
struct TLigneServiceClasseImp {
  bool AvecMatiere = false, AvecCours = false;
  std::uint32_t Reference = 0;          // the resource of the row's class-list entry
  std::uint32_t GroupeReference = 0;    // the class the row belongs to
  std::int32_t NumeroBase = 0;          // the base its course comes from
  bool CoEnseignement = false;
  std::string Classe, Partie, Matiere, Professeurs, Modalite, CoursAvec, Alternance, Occupation,
      HeuresEffectives, NonAssure;
};

// The class-service display (Qt-free): its rows in its order at its deployment level.
class IServicesClassesImp {
 public:
  virtual ~IServicesClassesImp() = default;
  virtual std::vector<TLigneServiceClasseImp> Lignes() = 0;
};
// The class-service display of the running program (none: its subsystem is absent, the print
// refuses to open); installed by the display, not owned.
IServicesClassesImp*& AffichageServicesClasses();

// The options in the dialog's bag.
struct TOptionsServiceClasse {
  bool UnePageParClasse = false;  // "OnImprimeUnePageParClasse"
  bool Modalite = true;           // "OnImprimeModalite"
  bool CoursAvec = true;          // "OnImprimeCoursAvec"
  bool Alternance = true;         // "OnImprimeAlternance"
  bool Occupation = true;         // "OnImprimeOccupation"
  bool HeuresEffectives = true;   // "OnImprimeHEff"
  bool NonAssure = true;          // "OnImprimeNAssuree"
};
TOptionsServiceClasse LireOptionsServiceClasse(const TProprietes* sac);
void EcrireOptionsServiceClasse(TProprietes& sac, const TOptionsServiceClasse& o);

// Rows: Sorte 1 class, 2 class part, 3 subject, 4 course, 0 a blank row of a page fill; Textes
// the ten texts of the row; Valeurs the backgrounds then the font styles of the nine column
// slots; Marque a co-taught course; Valeur 1 a course of another base; the row's resource is
// the class of its block.
enum : std::int32_t { SorteBlancheServiceClasse = 0, SorteClasseService = 1, SortePartieService = 2,
                      SorteMatiereService = 3, SorteCoursService = 4 };
std::vector<TLigneListeRessource> LignesServiceClasse(const std::vector<TLigneServiceClasseImp>& lignes,
                                                      bool unePageParClasse, std::int32_t lignesParPage,
                                                      std::int32_t basePrincipale, const TJeuxCouleurs& couleurs);

// The columns printed for the options and the base's features: class, part, subject and
// teachers always; modality with "GestionModalite", not assured with "ServiceCoursNonAssure".
struct TColonnesServiceClasse {
  bool Modalite = false, CoursAvec = false, Alternance = false, Occupation = false, HeuresEffectives = false,
       NonAssure = false;
};
TColonnesServiceClasse ColonnesServiceClasse(const TOptionsServiceClasse& o,
                                             const std::function<bool(std::string_view)>& fonctionnalite);

class TImprimableServiceClasse : public TImprimableListeRessources {
  BV_CLASSE(TImprimableServiceClasse)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  TColonnesServiceClasse Colonnes;

 private:
  void DessinerCase(std::int32_t k, bool titre, const TRect& r, TCanevasImp& c);
};

// With the feature "ServiceCoursNonAssure" (its box shown, a taller dialog) and without.
extern const TDeclarationListeRessource DeclarationServiceClasse;
extern const TDeclarationListeRessource DeclarationServiceClasseSansNonAssure;

class TContenuServiceClasseImp : public TContenuMembreListe<TImprimableServiceClasse> {
 public:
  TContenuServiceClasseImp(TNetBase* base, IServicesClassesImp* services,
                           std::function<bool(std::string_view)> fonctionnalite, std::int32_t basePrincipale);
  std::array<std::uint32_t, 3> Comptes() override { return {0, 0, 1}; }
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  void PreparerDemande(TDemandeListeRessource& demande) override;
  TPanneauMembre PanneauMembre() const override { return {0, 0, true, false}; }
  bool* ValeurOption(std::int32_t valeur) override;
  void LireOptions(const TProprietes* sac) override { Options = LireOptionsServiceClasse(sac); }
  void EcrireOptions(TProprietes& sac) override { EcrireOptionsServiceClasse(sac, Options); }
  TOptionsServiceClasse Options;
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);

 private:
  IServicesClassesImp* Services;
  std::function<bool(std::string_view)> Fonctionnalite;
  std::int32_t BasePrincipale;
};

}  // namespace brevanor
