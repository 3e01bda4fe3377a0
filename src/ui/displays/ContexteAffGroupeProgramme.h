#pragma once
// The program's answers to the groups and parts window ("TFicheAffGroupe", displays "GROUPE" of
// the classes and "PARTIE" of the groups): the kit's selections (a groups list element as its
// group and its own row), the base's features and students setting, the resource last asked for
// the timetable, the selection dialog of classes and class parts (kind 7) for an addition, and
// what the component operations ask after a change: the question with check boxes, the
// refreshes, the course sheet, the course list brought to the front. The displays' module owns
// one and registers the window class while it lives.
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/displays/ContextesAffichagesProgramme.h"
#include "ui/displays/FicheAffGroupe.h"

namespace brevanor {

class TFichesCoursProgramme;

class TContexteAffGroupeProgramme final : public IContexteAffGroupe,
                                          public IServicesComposantesGroupe,
                                          TReponsesAffichageProgramme {
 public:
  TContexteAffGroupeProgramme(TApplicationClientServeur& application, TFichesCoursProgramme& fichesCours);
  ~TContexteAffGroupeProgramme() override;

  // --- IContexteAffGroupe
  std::uint32_t NombreElementsSelectionnes(std::uint8_t genreAffichage) override {
    return ElementsSelectionnes(genreAffichage);
  }
  bool RessourceElementAffichage(std::uint8_t genreAffichage, std::uint32_t element, std::uint8_t& genre,
                                 std::uint32_t& numero) override {
    return RessourceElement(genreAffichage, element, genre, numero);
  }
  TNetBase* Base() override { return BaseAffichee(); }
  // The current display's genre: 3 beside the classes, 5 beside the groups.
  std::uint8_t GenreListe() override;
  bool ModeConsultation() override { return Consultation(); }
  bool ManipGroupes() override { return Fonctionnalite("ManipGroupes"); }
  bool GestionCodeMatiere() override { return Fonctionnalite("GestionCodeMatiere"); }
  // The first flag of the base's students setting.
  bool ElevesGeres() override;
  // The main window has no school-life switch: it is off.
  bool ElevesVieScolaire() override { return false; }
  bool GrandePolice() override { return PolicesAgrandies(); }
  // The genre of the resource last asked for by the lists (0 when none was asked).
  std::uint8_t GenreRessourceEmploiDuTemps() override;
  bool ElementGroupe(std::uint32_t element, TElementAffGroupe& e) override;
  IServicesComposantesGroupe& ServicesComposantes() override { return *this; }
  // The engine's and week-by-week layer's answers over the displayed base.
  IMoteurComposantesGroupe& MoteurComposantes() override;
  // The selection dialog of kind 7 over the group's courses: its classes and parts not already
  // in the group, each with its diagnostic; the rows picked that may be chosen.
  int ChoisirComposantes(const TRect& ecran, std::uint32_t groupe, bool clicCreation,
                         TEnsemblesComposantes& choix) override;
  TFicheAffEleves* CreerAffichageEleves(IAffichageContainerEleveComposante& container) override;

  // --- IServicesComposantesGroupe
  // The kit's message box with check boxes, its answer as Yes 6, No 7, Cancel 2.
  std::int32_t DemanderAvecCases(const std::string& texte, std::uint8_t genre, std::uint8_t boutons,
                                 std::vector<TCase>& cases) override;
  void ActualiserAffichages(bool option1, bool option2, bool option3, bool option4) override;
  void ViderSelectionComposantes() override;
  // The course sheet window rebuilds at its next refresh.
  void MarquerReconstructionFicheCours() override;
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) override;
  void ActiverAffichage(const std::string& groupe, const std::string& onglet, const std::string& affichage) override;
  bool CoursFilsAffiches() override;

  // The window last built by the registration (nil once gone).
  QPointer<TFicheAffGroupe> Fenetre;

 private:
  TFichesCoursProgramme& FichesCours;
  TNetBase* BaseMoteur = nullptr;
  std::unique_ptr<IMoteurComposantesGroupe> Moteur;
};

inline constexpr const char* ClasseFicheAffGroupe = "TFicheAffGroupe";

// Registers the window's builder over the context; taken out by RetirerFenetreAffGroupeProgramme.
void EnregistrerFenetreAffGroupeProgramme(TContexteAffGroupeProgramme& contexte);
void RetirerFenetreAffGroupeProgramme();

}  // namespace brevanor
