#pragma once
// What the menu commands read of the program and ask of the user, over the main menu form:
// messages and Yes/No/Cancel questions through the kit's message windows, the current display
// (K, G, its work group, tab and display) as the form's application answers it, the kit's
// refreshes, the current base, its displayed weeks and period, and the course sheet through
// the form's sheets. `TContexteCommandesFiche` holds subsystem slots of its own (each says it
// is not available); `TContexteCommandesZOK` gives the program's application's slots and its
// displays.
#include <memory>

#include "app/application/menus/CommandesPlacement.h"

#include "app/application/menus/CommandesMenus.h"

namespace brevanor {

class TApplicationClientServeurGraphiqueZOK;
class TFicheMenus;

class TContexteCommandesFiche : public IContexteCommandes {
 public:
  explicit TContexteCommandesFiche(TFicheMenus& fiche) : Fiche(fiche) {}

  TCommandesMenus& Commandes() override { return Emplacements; }
  TCommandesApplication& CommandesCommunes() override { return EmplacementsCommuns; }
  // A notice (information, OK); a question (Yes, No and, when asked, Cancel): a window closed
  // without an answer reads as Cancel with it, as No without it.
  void Afficher(const std::string& texte, const std::string& titre = {}) override;
  TReponseQuestion Demander(const std::string& texte, const std::string& titre = {}, bool avecAnnuler = false) override;

  std::uint8_t TypeAffichageCourant() const override;
  std::uint8_t GenreAffichageCourant() const override;
  bool EstGroupeCourant(std::string_view groupe) const override;
  bool EstOngletCourant(std::string_view groupe, std::string_view onglet) const override;
  bool EstAffichageCourant(std::string_view groupe, std::string_view onglet, std::string_view affichage) const override;
  bool FicheCouranteEst(std::string_view classe) const override;

  // The displays and lists of the kit: the current display with its list, the current
  // display's window alone, the list of a genre's selection record, the current one.
  void ActualiserAffichages() override;
  void ActualiserAffichageCourant() override;
  void ActualiserListe(std::uint8_t genre, bool option = false) override;
  void ActualiserListeCourante(bool option = false) override;
  void FocaliserListeCourante() override;

  TNetBaseZoK* Base() override;
  bool SessionDeTravailOuverte() const override;
  std::string NomFichierBase() const override;
  std::string DossierBase() const override;
  bool SemainesAnneeComplete() const override;
  std::string NomPeriodeCourante() const override;

  std::vector<std::uint32_t> CoursFicheCours() const override;
  void RemplirFicheCours(const std::vector<std::uint32_t>& cours) override;
  void AfficherFicheCours() override;
  void CacherFicheCours() override;
  std::vector<std::uint32_t> CoursDeRessource() const override;
  // The course sheet's switch, as the displays' windows keep it (on without them).
  bool FicheCoursActive() const override;
  void DefinirFicheCoursActive(bool active) override;
  // The form's deferral (an in-place entry or the selection dialog open) and its model.
  bool DifererCommande(std::string_view gestionnaire, const TElementMenu& element) override;
  TModeleMenus* ModeleMenus() override;

 protected:
  TFicheMenus& Fiche;

 private:
  TCommandesMenus Emplacements;
  TCommandesApplication EmplacementsCommuns;
};

// The program's: the slots of its application object and the activation of its displays. While
// it lives, the application's communication slot is the menus' (assistance without download,
// the questions and answers only at a sure address) and its parameters slot opens the
// application's parameters window; the parameter items are bound to the application's groups.
class TContexteCommandesZOK : public TContexteCommandesFiche {
 public:
  TContexteCommandesZOK(TFicheMenus& fiche, TApplicationClientServeurGraphiqueZOK& application);
  ~TContexteCommandesZOK() override;
  TContexteCommandesZOK(const TContexteCommandesZOK&) = delete;
  TContexteCommandesZOK& operator=(const TContexteCommandesZOK&) = delete;
  TCommandesMenus& Commandes() override;
  TCommandesApplication& CommandesCommunes() override;
  void ActiverAffichage(std::string_view onglet, std::string_view affichage = {}) override;
  void ActualiserAffichageCourant() override;
  // The parameter groups of the application and their tabs, numbered in their order (groups
  // from 1000, tabs from 2000), read once they exist; the parameter items are then bound to
  // their pages.
  const TRepertoireParametres* RepertoireParametres() const override;
  // The session value "AdresseFAQ"; opened through the application's rich-message service.
  std::string AdresseFAQ() const override;
  void OuvrirAdresse(const std::string& adresse) override;
  void AfficherAPropos(std::int32_t mode) override;

 private:
  TApplicationClientServeurGraphiqueZOK& Application;
  mutable std::unique_ptr<TRepertoireParametres> Repertoire;
};

}  // namespace brevanor
