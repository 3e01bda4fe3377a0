#pragma once
// The single-resource optimisation window without its form: the timetable of one teacher or
// one class is optimised from the zoomed grid. It marks the resource's courses as extracted
// for the optimiser (and gives back the marks the other courses had), edits the tolerated
// losses of the resource's own kind and of the other kind in a working copy of the criteria,
// runs the optimiser in its single-resource mode, follows its progress and can be stopped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/ModeleOptimisation.h"

namespace brevanor {

class TContexteApplication;

// The opening grid, as the window asks it.
class IGrilleOptimisationRessource {
 public:
  virtual ~IGrilleOptimisationRessource() = default;
  virtual void MasquerBlocFlottant() = 0;
  // The per-resource day strips computed again.
  virtual void ActualiserJournees() = 0;
};

// What the window reads and writes of the application and the base.
class IDonneesOptimisationRessource {
 public:
  virtual ~IDonneesOptimisationRessource() = default;
  virtual bool ModeDebug() = 0;
  // The genre of the timetable tab last made active (display-wide).
  virtual std::uint8_t GenreOngletActif() = 0;
  // The global criteria: their losses back to 0, read (a copy) and written.
  virtual void RemettreCriteresAZero() = 0;
  virtual TParametresOptimisation LireCriteres() = 0;
  virtual void EcrireCriteres(const TParametresOptimisation& criteres) = 0;
  // A class's name, a teacher's in the name form 3.
  virtual std::string NomRessource(std::uint8_t genre, std::uint32_t numero) = 0;
  virtual TypeDomaineHebdomadaire SemainesActives() = 0;
  // The substitution courses of the active weeks.
  virtual bool ExisteSubstitutsSurDomaine() = 0;
  virtual void SupprimerSubstitutsSurDomaine() = 0;
  virtual bool DemandeExclusivite() = 0;
  virtual void SuspendreTachesAutomatiques(bool suspendre) = 0;
  virtual void EffacerDrapeauxDeplacement() = 0;
  // The normal teaching courses, not child courses, marked as extracted.
  virtual std::vector<std::uint32_t> CoursExtraits() = 0;
  virtual void MarquerExtrait(std::uint32_t cours, bool extrait) = 0;
  virtual void MasquerFicheCours() = 0;
  // The resource's courses that are not father courses, on the weeks of its calendar.
  virtual std::vector<std::uint32_t> CoursDeRessource(std::uint8_t genre, std::uint32_t numero) = 0;
  // The extracted courses the optimiser works on (placed, in the week domain).
  virtual std::uint32_t NombreCoursExtraitsPlaces() = 0;
  // The weeks of the resources without a calendar.
  virtual TypeDomaineHebdomadaire SemainesSansCalendrier() = 0;
  virtual void OuvrirSessionTravail() = 0;
  virtual void RafraichirAffichageCourant() = 0;
  virtual void ActualiserAffichagesCours() = 0;
  virtual void CreerAnnulationsManquantes() = 0;
  // The optimiser's resource statistics reset (the current display refreshed when it shows them).
  virtual void ReinitialiserStatistiques() = 0;
  // The user preferences opened at a group and a page.
  virtual void ModifierParametre(const std::string& groupe, const std::string& page) = 0;
};

struct TEditQualite {
  std::string Texte = "0";
  bool Active = true;
};

class TModeleOptimisationRessource : private IEcouteOptimisation {
 public:
  // Genre 0 teacher, 2 class. Everything given is not owned; the grid may be none.
  TModeleOptimisationRessource(TContexteApplication& contexte, IDonneesOptimisationRessource& donnees,
                               IGrilleOptimisationRessource* grille, TFabriqueOptimiseur fabrique, std::uint8_t genre,
                               std::uint32_t numero);
  ~TModeleOptimisationRessource() override;
  TModeleOptimisationRessource(const TModeleOptimisationRessource&) = delete;
  TModeleOptimisationRessource& operator=(const TModeleOptimisationRessource&) = delete;

  void Montrer();
  // The edits keep their value (0 to 999) in the working copy only.
  void EditerQualiteMeme(std::int32_t valeur);
  void EditerQualiteAutre(std::int32_t valeur);
  void Optimiser();
  // Sets the stop flag; true when the window closes (Fermer has its modal result).
  bool FermerClick();
  // The advanced parameters over the global criteria, shown by the hook (none: Cancel).
  void ParametresAvances(const std::function<void(TModelePreferencesOptim&)>& montrer);
  void VoirPreferences();
  void Fermeture();

  bool Arret() const { return Stop; }
  const TParametresOptimisation& CopieCriteres() const { return Copie; }
  std::uint8_t GenreRessource() const { return Genre; }

  // The form repaints at once (a step's text, the gauge, the running state); fired only when set.
  std::function<void()> Repeindre;

  std::string Titre, PanelTitre2, LabelQualite1, LabelPourRessource, LabelAutreRessource, LabelPasse;
  std::string TexteOptimiser, TexteVoirPreferences, TexteCheckInit, TexteParametres;
  bool PanelQualiteOtherVisible = false, ButtonParametresVisible = false;
  bool CheckInit = false, CheckInitActif = true;
  bool BtnOptimiserActif = true;
  std::string BtnFermer;
  bool BtnFermerModal = true;  // modal result cancel and Cancel role
  TEditQualite EditQualiteMeme, EditQualiteAutre;
  TJaugeFenetre Jauge;

 private:
  bool Interrompu() override { return Stop; }
  void Etape(const std::string& texte) override {
    LabelPasse = texte;
    RepeindreFenetre();
  }
  void ModifierJauge(std::uint8_t quoi, std::int32_t valeur) override {
    Jauge.Appliquer(quoi, valeur);
    RepeindreFenetre();
  }
  void RepeindreFenetre() const {
    if (Repeindre) Repeindre();
  }
  void Amelioration() override { RafraichirApresAmelioration(); }
  void RafraichirApresAmelioration();
  std::uint8_t GenreAutre() const { return Genre == 2 ? 0 : 2; }

  TContexteApplication& Contexte;
  IDonneesOptimisationRessource& Donnees;
  IGrilleOptimisationRessource* Grille;  // not owned
  TFabriqueOptimiseur Fabrique;
  TPossede<TProgressionFenetreOptim> ProgressionFenetre;
  TParametresOptimisation Copie{};
  std::uint8_t Genre;
  std::uint32_t Numero;
  bool Stop = false;
};

}  // namespace brevanor
