#pragma once
// The program's answers to the person sheets (teachers, students, guardians) over the running
// application and its main base: the base's feature settings, the consultation access's rights,
// the reference-list editor of the base, the subjects chooser, the principal-teacher class
// chooser, the mail-merge actions of the current display composition, the main window's buttons.
// The list forms' module installs them while it runs, with the sheets' debug options. What the meetings subsystem would answer
// (the meeting sessions of a student, the convocations) keeps the interfaces' answers of a
// program without meetings.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/sheets/students/models/ServicesFichesEleves.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"
#include "ui/sheets/teachers/models/FicheIdentiteProfesseur.h"
#include "ui/sheets/teachers/models/ServicesFichesProfesseurs.h"

namespace brevanor {

class TNetBase;
class TEditeurListesReference;

// The editor of the reference lists of the base the sheets show, made again when it changes.
class TEditeurListesFiches {
 public:
  TEditeurListesFiches();
  ~TEditeurListesFiches();
  IEditeurListeReference* Editeur();

 private:
  TNetBase* Base = nullptr;
  std::unique_ptr<TEditeurListesReference> Propre;
};

class TServicesFichesProfesseursProgramme final : public IServicesFichesProfesseurs {
 public:
  // The program's user bases link no user to a teacher: nobody signed in is a teacher.
  std::uint32_t ProfesseurConnecte() override { return 0; }
  // The rights of the consultation access in use.
  bool AutoriserVSProf() override;
  bool AutoriserDonneesPersoProf() override;
  bool GestionCivilite() override;
  bool GestionSMS() override;
  IEditeurListeReference* EditeurListes() override { return Editeur.Editeur(); }
  // The classes' chooser of the teacher as main teacher, its questions on the kit's boxes.
  bool ChoisirClassesProfPrincipal(std::uint32_t professeur) override;

 private:
  TEditeurListesFiches Editeur;
};

class TServicesFichesElevesProgramme final : public IServicesFichesEleves {
 public:
  bool GestionSMS() override;
  // The school-life features are off while the school-life mode is: the main window has no
  // school-life switch, so they stay off whatever the base's settings.
  bool GestionAnneePrecedente() override { return false; }
  bool GestionTransportScolaire() override { return false; }
  bool GestionPermanence() override { return false; }
  bool GestionScolarite() override { return false; }
  bool GestionStatutEleve() override { return false; }
  IEditeurListeReference* EditeurListes() override { return Editeur.Editeur(); }
  // The common selection dialog of the subjects, beside the rectangle.
  bool ChoisirMatiere(int gauche, int haut, int droite, int bas, std::uint32_t& matiere,
                      const std::string& cleTitre = {}, const std::string& cleAnnuler = {}) override;

 private:
  TEditeurListesFiches Editeur;
};

class TServicesFichesResponsablesProgramme final : public IServicesFichesResponsables {
 public:
  bool GestionCivilite() override;
  bool GestionSMS() override;
  bool GestionRencontre() override;
  bool GestionCourrier() override;
  // The main window has no school-life switch: the mode is off.
  bool ModeVieScolaire() override { return false; }
  IEditeurListeReference* EditeurListes() override { return Editeur.Editeur(); }
  bool ActionPublipostageSMS() override;
  bool ActionPublipostageCourrier() override;
  void CliquerBoutonPrincipal(const std::string& nom) override;

 private:
  TEditeurListesFiches Editeur;
};

// The sheets' debug options: the running application's, and where it does not set one, the
// user's settings store.
class TOptionsDebugFichesProgramme final : public IOptionsDebugFiches {
 public:
  bool AvecInfosLoginEnseignantVisible() override;
};

// The three services and the debug options, installed; taken out again (the interfaces'
// answers come back).
void InstallerServicesFichesProgramme();
void RetirerServicesFichesProgramme();

}  // namespace brevanor
