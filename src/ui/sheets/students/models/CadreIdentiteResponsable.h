#pragma once
// The guardian identity frame without its window. It works on a guardian's editable copy
// (TInfosAffResp, the caller's or its own) and on the student's other guardian, and holds what
// the frame decides: which lines show (name and first names typed or chosen among the base's,
// the copy buttons, the kinship and meetings lines), whether the identity typed for an existing
// guardian is another guardian's (Validate then stays disabled), the homonyms of a new
// guardian and the identification of one of them, the copies from the other guardian, the
// reading of the controls and the save, whose refusal keeps the dialog open. Nothing is
// written but by the copy's save; the dialog's transaction (ui/sheets/models/CadreEnDialogue.h)
// takes back what a cancel leaves.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/resources/models/CarteResponsable.h"
#include "ui/sheets/models/CadreEnDialogue.h"

namespace brevanor {

class TNetBase;

// What the controls hold, read in one step.
struct TSaisieResponsable {
  std::uint32_t Civilite = 0, Profession = 0, Situation = 0, LienParente = 0;
  std::string Nom, Prenoms, Email;
  std::int32_t EnfantsACharge = 0, Enfants2ndDegre = 0;
  std::array<std::string, 4> Adresse;
  std::string CodePostal;
  std::uint32_t Ville = 0, Pays = 0;
  std::string Telephone, Portable, Bureau;
  bool AvecSMS = false, Destinataire = false, RencontresSeparees = false;
};

// Which lines and controls show.
struct TLignesResponsable {
  bool NomEnListe = false, PrenomsEnListe = false;  // the choices in place of the edits
  bool AvecEleve = false;        // copy buttons, kinship and meetings lines
  bool CopiesActives = false;    // the student has another guardian
  bool Civilite = true;          // GestionCivilite
  bool Destinataire = false;     // GestionRencontre
  bool RencontresSeparees = false;
};

// The dialog's title: "Identité de" and the guardian's name and first names, or "Identité du
// premier (deuxième) responsable de" and the student's first given name and name.
std::string TitreIdentiteResponsable(const TInfosAffResp& infos);

class TModeleIdentiteResponsable {
 public:
  // Widths in characters of the typed fields.
  static constexpr int LargeurNom = 20, LargeurPrenoms = 25, LargeurEmail = 50;
  static constexpr int LargeurAdresse = 32, LargeurCodePostal = 5;

  explicit TModeleIdentiteResponsable(TNetBase* base);
  ~TModeleIdentiteResponsable();

  TInfosAffResp* Infos = nullptr;
  std::unique_ptr<TInfosAffResp> InfosAutre;  // the student's other guardian, alone
  bool SaisieValide = true;
  bool SansHomonyme = true;
  TEtatValidation Validation;
  TLignesResponsable Lignes;
  std::vector<std::string> ChoixNoms, ChoixPrenoms;

  // Takes the copy (not owned; nil keeps the frame's own), loads the other guardian, copies
  // the name, address and home telephone from it when asked, and sets the lines.
  void Charger(TInfosAffResp* infos, bool copier);
  // The lines: the name (first names, when asked) chosen for a new guardian.
  void AjusterLignes(bool prenoms);
  // The dialog's title.
  std::string Titre() const;

  // A change: Validate enabled when the identity typed is valid, else disabled.
  void SurChangement();
  // Leaving the civility, name or first names: for an existing guardian whose identity
  // changed, whether another guardian has it. True when the notice must show now (it did not
  // show since the identity became another's).
  bool TesterIdentite(const std::string& nom, const std::string& prenoms, const std::string& adresse1,
                      std::uint32_t civilite);
  // Entering the first names of a new guardian: the homonyms listed and, when there are,
  // the identification asked; a guardian chosen replaces the new one for the same student and
  // rank. False when nothing was done (an empty name or an existing guardian).
  bool ProposerResponsable(const std::string& nom, const std::string& prenoms, std::uint32_t civilite);
  // The copy buttons: the other guardian's name; its address and home telephone.
  void ImporterNom();
  void ImporterAdresse();
  // A reference chosen in the editor (profession, situation, kinship).
  void ChoisirProfession(std::uint32_t n) { Infos->SetNumeroProfession(n); }
  void ChoisirSituation(std::uint32_t n) { Infos->SetNumeroSituation(n); }
  void ChoisirLienParente(std::uint32_t n) { Infos->SetLienParente(n); }

  // Every control into the copy; texts cut to their fields by the copy's setters.
  void LireControles(const TSaisieResponsable& s);
  // The save: true when stored. A refusal shows its text (the missing name's through the
  // copy's services when it has some, else here) and keeps the copy for the dialog.
  bool Enregistrer();

 private:
  TNetBase* Base;
  std::unique_ptr<TInfosAffResp> Propre;
};

}  // namespace brevanor
