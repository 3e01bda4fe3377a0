#pragma once
// The program's answers to the teaching-team and links displays of the classes tab, over the
// running application and its main base (number 0): the kit's current display genre and
// selections by genre (an element's own resource as the list module's shared modifications
// give it, else as the genre's conversion gives it), the application's consultation mode or a
// base open read-only, the class list's parts switch (the class lists' services of the open
// base) and its parts button, the kit's refreshes and message boxes; for the team, the class
// list's main-teacher logic over the class commands' councils and the kit's questions, the
// resource labels and the tab test.
//
// The list forms' module registers both display classes over these answers while it runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/resources/CadreProfesseursPrincipaux.h"
#include "ui/sheets/members/FicheAffEquipe.h"
#include "ui/sheets/members/FicheAffLiens.h"

namespace brevanor {

class TApplicationClientServeur;

// The running application (nil when there is none: no base, nothing selected).
using TSourceApplicationMembres = std::function<TApplicationClientServeur*()>;

// The answers both displays share.
template <class IContexte>
class TContexteAffichageMembre : public IContexte {
 public:
  explicit TContexteAffichageMembre(TSourceApplicationMembres source) : Source(std::move(source)) {}

  std::uint32_t NombreElementsSelectionnes(std::uint8_t genreAffichage) override;
  bool RessourceElementAffichage(std::uint8_t genreAffichage, std::uint32_t element, std::uint8_t& genre,
                                 std::uint32_t& numero) override;
  TNetBase* Base() override;
  std::uint8_t GenreAffichage() override;
  bool ModeConsultation() override;
  // The class lists' switch of the open base (off without one).
  bool AfficherParties() override;
  void Informer(const std::string& texte) override;

 protected:
  TApplicationClientServeur* Application() const { return Source ? Source() : nullptr; }

 private:
  TSourceApplicationMembres Source;
};

class TContexteAffEquipeProgramme : public TContexteAffichageMembre<IContexteAffEquipe> {
 public:
  explicit TContexteAffEquipeProgramme(TSourceApplicationMembres source);
  ~TContexteAffEquipeProgramme() override;

  // The feature settings through the hook; without one, the build's country defaults (on).
  bool GestionProfPrincipal() override;
  bool GestionCivilite() override;
  // The label of the resource (a teacher in format 2).
  std::string LibelleRessource(std::uint8_t genre, std::uint32_t numero) override;
  // The nomination's context made again at each call: the base, its consultation mode and the
  // confirmation preference of the shared modifications, the councils' services of the class
  // commands (none: no council to care for), the kit's questions.
  IProfPrincipalEquipe& LogiqueProfPrincipal() override;
  bool OngletClassesCourant() override;
  // The class list refreshed, its selection kept and notified.
  void ActualiserListeClasses() override;
  // The display window refreshed (option 1), without the list.
  void ActualiserAffichages() override;

  // The features of the current base by key ("GestionProfPrincipal", "GestionCivilite").
  std::function<bool(std::string_view cle)> Fonctionnalite;

 private:
  bool Fonction(std::string_view cle);
  TContexteProfPrincipal Nomination;
  TQuestionsProfPrincipalKit Questions;
  std::unique_ptr<TProfPrincipalEquipe> Logique;
};

class TContexteAffLiensProgramme : public TContexteAffichageMembre<IContexteAffLiens> {
 public:
  using TContexteAffichageMembre::TContexteAffichageMembre;

  void DefinirAfficherParties(bool valeur) override;
  // The class list's parts button (the list of the classes' display genre).
  void MettreAJourBoutonComposantes() override;
  // The list refreshed with its selection notified (its rows follow the parts switch).
  void ActualiserAffichages() override;
};

// The two display classes ("TFicheAffEquipe", "TFicheAffLiens") registered over the program's
// answers on that application; taken out again (and the answers freed) by the removal.
void EnregistrerAffichagesMembresProgramme(TSourceApplicationMembres source);
void RetirerAffichagesMembresProgramme();
// The answers registered (nil outside the registration).
TContexteAffEquipeProgramme* ContexteAffEquipeProgramme();
TContexteAffLiensProgramme* ContexteAffLiensProgramme();

}  // namespace brevanor
