#pragma once
// The staff sheets without their windows: the editable copy of one staff member (a president or
// an other council participant) and its save, the SMS state of a selection of staff, what the
// view frame shows of one member, what the edit frame reads back, and what the staff display
// shows for the selection. The records go through the council kinds' services
// (models/ServicesFichesPersonnels.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/sheets/models/CadreEnDialogue.h"
#include "ui/sheets/students/models/ServicesFichesPersonnels.h"
#include "ui/sheets/students/models/VisualisationResponsable.h"

namespace brevanor {

class TNetBase;

// The editable copy of one staff member.
class TInfosAffPersonnel {
 public:
  explicit TInfosAffPersonnel(TNetBase* base) : Base(base) {}
  TNetBase* Base = nullptr;
  bool Autre = true;  // an other participant, else a president
  std::uint32_t Numero = 0;
  TFichePersonnel Fiche;
  std::string Refus;  // the last refused save's text

  // The member of that kind (4: other participant, any other: president), read.
  bool Definir(std::uint16_t genre, std::uint32_t numero);
  // The record read again; false and an empty copy when it does not exist.
  bool Lire();
  // The copy written by its kind's modification order; on success the staff list refreshed.
  bool Enregistrer();
  // The typed values, each text cut to its field's width (the function is not edited here).
  void Saisir(const TFichePersonnel& saisie);
  std::string LibelleCivilite() const;
  // Civility, first name and name joined by single blanks.
  std::string CiviliteEtNom() const;
  std::uint16_t Genre() const { return Autre ? GenrePersonnelAutre : GenrePersonnelPresident; }
};

// The SMS box of the staff display when several members are selected.
class THandleMultiSelIdentPersonnel {
 public:
  explicit THandleMultiSelIdentPersonnel(TNetBase* base) : Base(base) {}
  TNetBase* Base = nullptr;
  std::vector<std::unique_ptr<TInfosAffPersonnel>> SansSMS, AvecSMS;

  // One copy per selected element (packed kind and number), sorted by its SMS flag.
  void Charger(const std::vector<std::uint32_t>& elements);
  // The box: grey allowed when both kinds are present; its state 2 (both), 1 (all with SMS),
  // 0 (none with SMS).
  THandleMultiSelIdentResponsable::TEtatCase EtatCaseACocher() const;
  // The new state: 1 sets SMS on for every member who accepts it or has a mobile telephone (the
  // others counted in SansPortable), 0 off for all, 2 leaves everyone as they were. One array
  // order per kind and value, other participants first, all in one base transaction rolled
  // back whole when one is refused. False when refused (Refus holding its text).
  bool Appliquer(std::int32_t etat);
  std::size_t SansPortable = 0;
  std::string Refus;
};

// What the view frame shows of its member.
struct TAffichagePersonnel {
  std::string Nom;       // civility, first name and name
  std::string Fonction;  // shown only when not empty
  TBasculeResponsable SMS;
  std::array<std::string, 4> Adresse;
  std::string CodePostal, Ville, Pays;
  std::string Telephone, Portable, Email;
  bool AccepteSMS = false;
};
TAffichagePersonnel AffichagePersonnel(const TInfosAffPersonnel& infos);

// The SMS toggle of the view frame: the flag inverted and saved. Nothing in consultation or for
// a member not read. True when stored.
bool BasculerSMSPersonnel(TInfosAffPersonnel& infos, bool consultation);

// What the edit frame holds: the copy it edits (not owned) and its Validate state.
class TModeleEditionPersonnel {
 public:
  TInfosAffPersonnel* Infos = nullptr;
  TEtatValidation Validation;
  // The typed values stored in the copy, then the copy saved; true when saved.
  bool Enregistrer(const TFichePersonnel& saisie);
};

// The staff display for the selection (packed elements).
struct TAffichageInfosPersonnel {
  bool MonoSel = true;      // PanelMonoSel shown, else PanelMultiSel
  bool Cadre = false;       // the view frame shown (one member)
  std::string Message;      // PanelMonoSel's text without selection
  std::string Titre, Mot;   // the title: the member's name (Nombre 1), the count and Mot (> 1)
  int Nombre = 0;
};
// infos: loaded with the member when one is selected; handle: loaded with them when several.
TAffichageInfosPersonnel AffichageInfosPersonnel(const std::vector<std::uint32_t>& elements, TInfosAffPersonnel& infos,
                                                 THandleMultiSelIdentPersonnel& handle);
// The width the staff display asks by display size 1 to 7 (a size outside: the nearest).
int LargeurAffichageInfosPersonnel(int taille);

}  // namespace brevanor
