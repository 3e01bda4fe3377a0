#pragma once
// What the teacher sheets ask of the program and of the subsystems built later: the user
// signed in to the base and the consultation permissions (users and logins), the feature
// settings the frames read, the reference-list editor and the principal-teacher class chooser
// (school parameters). One interface with the program's answers until those subsystems fill
// it: nobody is signed in as a teacher, both permissions answer no, the features are the
// current base's, no editor, no chooser. Tests install their own.
#include <cstdint>
#include <string>

namespace brevanor {

class IEditeurListeReference;

class IServicesFichesProfesseurs {
 public:
  virtual ~IServicesFichesProfesseurs() = default;
  // The teacher signed in to the base; 0 when the user is no teacher (or nobody signed in).
  virtual std::uint32_t ProfesseurConnecte() { return 0; }
  // The consultation access in use lets the teachers' school-life data, and their personal
  // data, be consulted.
  virtual bool AutoriserVSProf() { return false; }
  virtual bool AutoriserDonneesPersoProf() { return false; }
  // The feature settings "GestionCivilite" and "GestionSMS", as the current base has them.
  virtual bool GestionCivilite();
  virtual bool GestionSMS();
  // The reference-list editor ("FicLstEditionVille", "FicLstEditionPays"); nil: none.
  virtual IEditeurListeReference* EditeurListes() { return nullptr; }
  // The principal-teacher class chooser for the teacher, which stores its changes itself;
  // true when it stored one.
  virtual bool ChoisirClassesProfPrincipal(std::uint32_t /*professeur*/) { return false; }
};

// What a refused store of a teacher's records shows for a uniqueness refusal: "Le professeur
// existe déjà".
std::string TexteProfesseurExistant();

// The services installed, else the program's answers above.
IServicesFichesProfesseurs& ServicesFichesProfesseurs();
// Installs the services (not owned; nil brings the program's answers back).
void InstallerServicesFichesProfesseurs(IServicesFichesProfesseurs* services);

}  // namespace brevanor
