#pragma once
// What the student sheets ask of the program and of the subsystems built later: the feature
// settings the frames read (their switches reach the sheets through the application), the
// reference-list editor of the lists, the subject chooser of the options and the meeting
// sessions of the meetings work group. One interface with the program's answers until those
// subsystems fill it: every feature setting off, no editor, no meeting session, and the
// subject chooser of the window layer (ChoisirMatiereEleve, a picker of the
// subjects by label). Tests install their own.
#include <cstdint>
#include <string>

namespace brevanor {

class IEditeurListeReference;
class TNetBase;
class TResultatParCode;

class IServicesFichesEleves {
 public:
  virtual ~IServicesFichesEleves() = default;
  // The feature settings "GestionSMS", "GestionAnneePrecedente", "GestionTransportScolaire",
  // "GestionPermanence", "GestionScolarite" and "GestionStatutEleve" (off while the school-life
  // mode is off).
  virtual bool GestionSMS() { return false; }
  virtual bool GestionAnneePrecedente() { return false; }
  virtual bool GestionTransportScolaire() { return false; }
  virtual bool GestionPermanence() { return false; }
  virtual bool GestionScolarite() { return false; }
  virtual bool GestionStatutEleve() { return false; }
  // The reference-list editor (by the list's title key); nil: none.
  virtual IEditeurListeReference* EditeurListes() { return nullptr; }
  // The common subject chooser for one subject, placed beside the screen rectangle (left, top,
  // right, bottom): true when validated with a row chosen, the subject of that row given. With
  // a caption key, the chooser shows that caption and the cancel key's text on its cancel
  // button, one column of the labels and horizontal lines only; without, its usual look.
  virtual bool ChoisirMatiere(int gauche, int haut, int droite, int bas, std::uint32_t& matiere,
                              const std::string& cleTitre = {}, const std::string& cleAnnuler = {}) {
    (void)gauche;
    (void)haut;
    (void)droite;
    (void)bas;
    (void)matiere;
    (void)cleTitre;
    (void)cleAnnuler;
    return false;
  }
  // The key of the message the student sheet shows in the meetings work group when there is no
  // meeting session ("FicAffRencontreAucuneSession") or none is selected
  // ("FicAffRencontreAucuneSessionSelectionnee"); empty when a session is selected.
  virtual std::string MessageAucuneSession() { return "FicAffRencontreAucuneSession"; }
};

// What a refused store of a student shows for a uniqueness refusal:
// "FicAffInfosEleveIdentEleveExisteDeja" translated.
std::string TexteEleveExistant();
// A refused change of students shown through the data layers' message hook: the refusal's own
// message, TexteEleveExistant for a uniqueness refusal (or none).
void SignalerRefusEleve(TNetBase* base, TResultatParCode* refus);

// The services installed, else the program's answers above.
IServicesFichesEleves& ServicesFichesEleves();
// Whether services were installed (the program's answers otherwise).
bool ServicesFichesElevesInstalles();
// Installs the services (not owned; nil brings the program's answers back).
void InstallerServicesFichesEleves(IServicesFichesEleves* services);

}  // namespace brevanor
