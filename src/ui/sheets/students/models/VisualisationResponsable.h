#pragma once
// The guardian view frames without their windows. The single view shows one guardian read-only
// (its texts, the two toggles and their hints, which panels show) and changes it at once by its
// toggles; its edit state follows the consultation mode, the school-life mode, the feature
// settings and the mail-merge actions of the current composition, and asks once for a second
// test when neither action is there yet. The multiple view edits several selected guardians:
// the SMS box in three states, the profession and situation choices beginning with "Tel quel";
// every change over the selection is one base transaction, rolled back whole when a part of it
// was refused.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/orders/Genres.h"
#include "ui/resources/models/CarteResponsable.h"

namespace brevanor {

class TNetBase;

// A toggle: shown, enabled, pressed, its hint.
struct TBasculeResponsable {
  bool Visible = true, Actif = false, Enfonce = false;
  std::string Hint;
};

// What the view shows of its guardian.
struct TAffichageResponsable {
  bool Vide = true;  // not in the base yet: everything empty
  std::string Nom;   // civility, name, first names, " (kinship)"
  TBasculeResponsable SMS, Rencontre;
  std::vector<std::string> Adresse;  // the four lines
  std::string CodePostal, Ville, Pays;
  std::string Telephone, Portable, Bureau;
  bool AccepteSMS = false;
  std::string Email, Profession, Situation;
  std::string EnfantsACharge, Enfants2ndDegre;  // "n enfants à charge", empty at 0
  bool PanneauProfession = false, PanneauEnfants = false;
};

// The edit state of the view.
struct TEditionResponsable {
  bool Edition = false;        // the edit cursor, the toggles and the address enabled
  bool Reessayer = false;      // post the deferred test (message 1025) once
  bool SMS = false;            // SMS handling of the telephones
  std::string HintSMS;
  bool Enveloppe = false;      // the address's envelope
  std::string HintEnveloppe;
};

// The SMS toggle of a view frame: enabled only with a mobile telephone, pressed when enabled and
// accepted, its hint saying which.
TBasculeResponsable BasculeSMSVisualisation(bool avecPortable, bool accepte);
// The edit state of a view frame (a guardian's or a staff member's): editing outside
// consultation; the deferred second test once when the composition offers neither mail-merge
// action; the SMS hook and the envelope in school-life mode with their feature and action.
TEditionResponsable EditionVisualisation(bool consultation, bool reessai);

class TModeleVisualisationResponsable {
 public:
  // infos: the caller's copy (not owned), nil for one of the frame's own. rang: 0 or 1.
  TModeleVisualisationResponsable(TNetBase* base, TInfosAffResp* infos, std::uint32_t rang);
  ~TModeleVisualisationResponsable();

  TInfosAffResp* Infos = nullptr;
  std::uint32_t Rang = 0;

  // The guardian for the student at the frame's rank (no student: alone).
  void Charger(std::uint32_t responsable, std::uint32_t eleve);
  TAffichageResponsable Afficher() const;
  // reessai: the deferred second test.
  TEditionResponsable Edition(bool consultation, bool reessai) const;
  // The toggles: the flag inverted, the copy saved, the guardian read back. Nothing in
  // consultation. True when stored.
  bool BasculerSMS(bool consultation);
  bool BasculerRencontre(bool consultation);
  // The SMS picture and the envelope: the main window's button clicked when the mobile (an
  // address line) is there.
  void EnvoyerSMS() const;
  void EcrireCourrier() const;
  // Read back after an edit.
  void Recharger() { Charger(Responsable, Eleve); }

 private:
  bool Basculer(bool sms, bool consultation);
  TNetBase* Base;
  std::unique_ptr<TInfosAffResp> Propre;
  std::uint32_t Responsable = 0, Eleve = 0;
};

// The profession or situation choice of the multiple view.
struct TChoixMultiResponsables {
  TListeGenre Items;  // "Tel quel" (0), the none item (0), the articles
  int Index = 0;
};

// The guardians' notices shown through the data layers' message hook; the student's meetings
// made again by the guardian sheets' services after a new guardian (both guardians served when
// they meet together, else the new one) or a change of the separate meetings.
class TMessagesCarteResponsable : public IServicesCarteResponsable {
 public:
  explicit TMessagesCarteResponsable(TNetBase* base) : Base(base) {}
  void Avertir(const std::string& texte) override;
  void RencontresNouveauResponsable(TNetBase* base, std::uint32_t eleve, std::uint32_t role, bool avecAutre) override;
  void RencontresSepareesModifiees(TNetBase* base, std::uint32_t eleve, bool separees) override;

 private:
  TNetBase* Base;
};

class TModeleMultiResponsables {
 public:
  explicit TModeleMultiResponsables(TNetBase* base);
  TModeleMultiResponsables(const TModeleMultiResponsables&) = delete;
  TModeleMultiResponsables& operator=(const TModeleMultiResponsables&) = delete;

  TMessagesCarteResponsable Messages;

  THandleMultiSelIdentResponsable Handle;
  std::vector<std::uint32_t> Selection;
  // The SMS box: grey allowed, state 0 unchecked, 1 checked, 2 grey.
  THandleMultiSelIdentResponsable::TEtatCase CaseSMS;
  TChoixMultiResponsables Professions, Situations;

  void Actualiser(const std::vector<std::uint32_t>& selection);
  // The box's new state applied; the guardians read again. False when refused (nothing kept).
  bool AppliquerSMS(std::int32_t etat);
  // An item chosen: 0 ("Tel quel") does nothing; another sends one order for the selection.
  bool ChoisirProfession(int index);
  bool ChoisirSituation(int index);
  // An article chosen in the editor: its item selected and applied.
  bool AppliquerProfession(std::uint32_t numero);
  bool AppliquerSituation(std::uint32_t numero);

 private:
  bool Choisir(bool profession, int index);
  TNetBase* Base;
};

}  // namespace brevanor
