#pragma once
// The teacher service print of the next year's preparation: the service list of the
// teacher-service display at its deployment level, grouped by discipline, then teacher, subject
// and course, with the hours making up each service (occupation, weighting, effective hours,
// service owed, AHE, overtime, hours not assured, needs) in the columns the dialog's boxes
// choose. Each discipline or each teacher (its discipline row repeated above it) on its own
// pages, or everything followed by the grand total. Every page's last line and every block's
// end close the discipline and teacher cells; a course row opening a page repeats them in grey
// italic.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "print/lists/ListesRessources.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// A row of the service list in teacher mode: a discipline (no reference), a teacher (a
// reference, no subject), a subject or a course, with the texts the display writes for it.
struct TLigneServiceProfesseurImp {
  bool AvecReference = false, AvecMatiere = false, AvecCours = false;
  std::uint32_t Reference = 0, GroupeReference = 0;
  std::int32_t NumeroBase = 0;
  bool CoEnseignement = false;
  std::string NomDiscipline, LibelleDiscipline;
  std::string Professeur, Matiere, Classes, Modalite, Alternance, Apport, Occupation, Ponderation,
      HeuresEffectives, AHE, HSAPlus, HSAMoins, Besoins, BesoinsTRMD, NonAssure;
};
// The grand totals: service, occupation, weighting, effective hours, AHE, overtime (no "+"),
// negative overtime, hours not assured, needs, forecast needs.
using TTotauxServiceProfesseur = std::array<std::string, 10>;

// The teacher-service display (Qt-free): its rows in its order, its deployment level (1: the
// disciplines only), whether its weighting column shows the weightings' names and whether it
// shows the forecast needs, and its grand totals.
class IServicesProfesseursImp {
 public:
  virtual ~IServicesProfesseursImp() = default;
  virtual std::vector<TLigneServiceProfesseurImp> Lignes() = 0;
  virtual std::int32_t NiveauDeploiement() = 0;
  virtual bool NomsPonderations() = 0;
  virtual bool AvecBesoinsTRMD() = 0;
  virtual TTotauxServiceProfesseur Totaux() = 0;
};
// The teacher-service display of the running program (none: its subsystem is absent, the print
// refuses to open); installed by the display, not owned.
IServicesProfesseursImp*& AffichageServicesProfesseurs();

// The options in the dialog's bag; the not-assured and needs columns default to the base's
// features "ServiceCoursNonAssure" and "PrevisionServices".
struct TOptionsServiceProfesseur {
  bool UnePageParDiscipline = false, UnePageParProfesseur = false;
  bool Modalite = true, Alternance = true, Apport = true, Occupation = true, Ponderation = true,
       HeuresEffectives = true, AHE = true, HSA = true, NonAssure = true, Besoins = true;
};
TOptionsServiceProfesseur LireOptionsServiceProfesseur(const TProprietes* sac,
                                                       const std::function<bool(std::string_view)>& fonctionnalite);
void EcrireOptionsServiceProfesseur(TProprietes& sac, const TOptionsServiceProfesseur& o);

// The discipline text: the name and a blank cut to 9 characters, then the label, 24 characters
// in all; "FicServiSansDiscipline" without a name.
std::string TexteDisciplineServiceProfesseur(std::string_view nom, std::string_view libelle);

// Rows: Sorte 1 discipline (or the grand total, Valeur 1), 2 teacher, 3 subject, 4 course, 0 a
// blank row of a page fill; Textes: discipline, teacher, subject, classes, modality,
// alternation, service, occupation, weighting, effective hours, AHE, overtime, negative overtime,
// needs, forecast needs, hours not assured; Valeurs: the backgrounds, font colours and styles of
// the fifteen slots; Marque a co-taught course.
enum : std::int32_t { SorteBlancheServiceProf = 0, SorteDisciplineServiceProf = 1, SorteProfesseurServiceProf = 2,
                      SorteMatiereServiceProf = 3, SorteCoursServiceProf = 4 };
struct TDemandeServiceProfesseur {
  bool UnePageParDiscipline = false, UnePageParProfesseur = false;
  std::int32_t LignesParPage = 1, BasePrincipale = 0;
  bool AvecBesoinsTRMD = false;
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);
};
std::vector<TLigneListeRessource> LignesServiceProfesseur(const std::vector<TLigneServiceProfesseurImp>& lignes,
                                                          const TTotauxServiceProfesseur& totaux,
                                                          const TDemandeServiceProfesseur& demande);

// The columns printed (1 to 16) for the options, the features and the display.
struct TColonnesServiceProfesseur {
  std::array<bool, 17> Imprimee{};  // by column number
  bool NomsPonderations = false;
  std::int32_t Poids() const;       // W, the sum of the printed columns' weights
};
TColonnesServiceProfesseur ColonnesServiceProfesseur(const TOptionsServiceProfesseur& o,
                                                     const std::function<bool(std::string_view)>& fonctionnalite,
                                                     bool avecBesoinsTRMD, bool nomsPonderations);

class TImprimableServiceProfesseur : public TImprimableListeRessources {
  BV_CLASSE(TImprimableServiceProfesseur)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  TColonnesServiceProfesseur Colonnes;

 private:
  void DessinerEnTete(std::int32_t k, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  void DessinerCase(std::int32_t k, const TRect& r, TCanevasImp& c);
};

extern const TDeclarationListeRessource DeclarationServiceProfesseur;

class TContenuServiceProfesseurImp : public TContenuMembreListe<TImprimableServiceProfesseur> {
 public:
  TContenuServiceProfesseurImp(TNetBase* base, IServicesProfesseursImp* services,
                               std::function<bool(std::string_view)> fonctionnalite, std::int32_t basePrincipale);
  std::array<std::uint32_t, 3> Comptes() override { return {1, 0, 0}; }
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  void PreparerDemande(TDemandeListeRessource& demande) override;
  TPanneauMembre PanneauMembre() const override { return {0, 0, false, false}; }
  std::span<const TOptionMembre> OptionsMembre() const override { return Controles; }
  bool* ValeurOption(std::int32_t valeur) override;
  void OptionChangee(std::int32_t valeur) override;
  void LireOptions(const TProprietes* sac) override;
  void EcrireOptions(TProprietes& sac) override { EcrireOptionsServiceProfesseur(sac, Options); }
  TOptionsServiceProfesseur Options;
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);

 private:
  IServicesProfesseursImp* Services;
  std::function<bool(std::string_view)> Fonctionnalite;
  std::int32_t BasePrincipale;
  std::vector<TOptionMembre> Controles;
  bool PageProfesseurPermise = true;  // the display shows more than its disciplines
};

}  // namespace brevanor
