/*
 * Reads, edits and saves staff records through ServicesFichesPersonnels and turns them into plain
 * display data. A single selected member is loaded into a TInfosAffPersonnel, while a larger
 * selection is split by SMS flag in THandleMultiSelIdentPersonnel, whose box state and changes
 * both work from that split. Edits go into the copy's Fiche first and reach the base through
 * Enregistrer, which refreshes the staff list on success. A refusal text stays in Refus until the
 * next attempt clears it.
 */
#include "ui/sheets/students/models/Personnels.h"

#include <algorithm>
#include <array>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/administration/Civilites.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "model/orders/Genres.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_perSansPortable{"FicAffInfosPersonnel_RS_SansPortable",
                                                "%0:d personnel(s) n'ont pas de portable"};
constexpr TChaineDeRessource RS_perPersonnels{"FicAffInfosPersonnel_RS_Personnels", "personnels"};
constexpr std::array<int, 7> perLargeurs{280, 360, 370, 380, 390, 500, 500};

// The text as its field keeps it: cut to the width.
std::string perCouper(std::string_view texte, std::uint32_t largeur) {
  // One byte more than the width is reserved for the short text's length. Writing and reading back
  // gives the text exactly as the record field would hold it, so the copy already shows any cut.
  std::vector<std::uint8_t> champ(largeur + 1u);
  EcrireTexteCourt(champ.data(), largeur, texte);
  return LireTexteCourt(champ.data());
}

void perJoindre(std::string& texte, const std::string& partie) {
  // An empty piece adds no blank: without a civility, the first name and name are still joined by
  // one blank with none in front.
  if (partie.empty()) return;
  if (!texte.empty()) texte += ' ';
  texte += partie;
}

}  // namespace

bool TInfosAffPersonnel::Definir(std::uint16_t genre, std::uint32_t numero) {
  // The kind and number are set before the read and stay set when it fails; only Fiche comes back
  // empty.
  Autre = genre == GenrePersonnelAutre;
  Numero = numero;
  return Lire();
}

bool TInfosAffPersonnel::Lire() {
  Fiche = {};
  if (ServicesFichesPersonnels().Lire(Base, Autre, Numero, Fiche)) return true;
  // Clears whatever a failed read may have left in the copy.
  Fiche = {};
  return false;
}

bool TInfosAffPersonnel::Enregistrer() {
  Refus.clear();
  IServicesFichesPersonnels& s = ServicesFichesPersonnels();
  // On refusal the copy keeps its changed values and the list is not refreshed. Callers that want
  // the stored values back must call Lire.
  if (!s.Modifier(Base, Autre, Numero, Fiche, Refus)) return false;
  s.ActualiserListe();
  return true;
}

void TInfosAffPersonnel::Saisir(const TFichePersonnel& saisie) {
  const std::string fonction = Fiche.Fonction;
  Fiche.Civilite = saisie.Civilite;
  Fiche.Nom = perCouper(saisie.Nom, LargeurNomPersonnel);
  Fiche.Prenom = perCouper(saisie.Prenom, LargeurPrenomPersonnel);
  for (std::size_t k = 0; k < Fiche.Adresse.size(); ++k)
    Fiche.Adresse[k] = perCouper(saisie.Adresse[k], LargeurAdressePersonnel);
  Fiche.CodePostal = perCouper(saisie.CodePostal, LargeurCodePostalPersonnel);
  Fiche.Ville = saisie.Ville;
  Fiche.Pays = saisie.Pays;
  Fiche.Email = perCouper(saisie.Email, LargeurEmailPersonnel);
  Fiche.Telephone = perCouper(saisie.Telephone, LargeurTelephonePersonnel);
  Fiche.Portable = perCouper(saisie.Portable, LargeurTelephonePersonnel);
  Fiche.AvecSMS = saisie.AvecSMS;
  Fiche.Fonction = fonction;
}

std::string TInfosAffPersonnel::LibelleCivilite() const {
  std::string texte;
  // Civility 0 means none and is not looked up. A failed lookup is ignored on purpose here, as
  // perJoindre skips an empty text.
  if (Fiche.Civilite != 0) (void)LireTexteChampGenre(TableCivilite(Base), Fiche.Civilite, "Libelle", texte);
  return texte;
}

std::string TInfosAffPersonnel::CiviliteEtNom() const {
  std::string texte;
  perJoindre(texte, LibelleCivilite());
  perJoindre(texte, Fiche.Prenom);
  perJoindre(texte, Fiche.Nom);
  return texte;
}

// ---- The selection

void THandleMultiSelIdentPersonnel::Charger(const std::vector<std::uint32_t>& elements) {
  // The previous selection is dropped first, so the two lists describe just the elements passed
  // in.
  SansSMS.clear();
  AvecSMS.clear();
  for (const std::uint32_t e : elements) {
    auto infos = std::make_unique<TInfosAffPersonnel>(Base);
    (void)infos->Definir(GenreDElementPersonnel(e), NumeroDElementPersonnel(e));  // a missing one reads empty
    (infos->Fiche.AvecSMS ? AvecSMS : SansSMS).push_back(std::move(infos));
  }
}

THandleMultiSelIdentResponsable::TEtatCase THandleMultiSelIdentPersonnel::EtatCaseACocher() const {
  THandleMultiSelIdentResponsable::TEtatCase e;
  e.GrisAutorise = !AvecSMS.empty() && !SansSMS.empty();
  // With three members in AvecSMS and two in SansSMS the state is 2. An empty selection gives 0,
  // like one where nobody has SMS.
  e.Etat = e.GrisAutorise ? 2 : !AvecSMS.empty() ? 1 : 0;
  return e;
}

bool THandleMultiSelIdentPersonnel::Appliquer(std::int32_t etat) {
  // Both results are reset before the early return, so a grey state does not leave the count or
  // text of an earlier call.
  SansPortable = 0;
  Refus.clear();
  if (etat != 0 && etat != 1) return true;  // grey: everyone as they were
  // By kind: other participants (0), presidents (1); their numbers to switch.
  std::array<std::vector<std::uint32_t>, 2> numeros;
  // The index chosen here must agree with the k == 0 test in the transaction below, which tells
  // the service that the numbers are those of other participants.
  const auto ranger = [&](const TInfosAffPersonnel& p) { numeros[p.Autre ? 0 : 1].push_back(p.Numero); };
  for (const auto& p : AvecSMS) ranger(*p);
  for (const auto& p : SansSMS) {
    if (p->Fiche.Portable.empty()) ++SansPortable;  // already without SMS, and cannot have it
    else ranger(*p);
  }
  IServicesFichesPersonnels& s = ServicesFichesPersonnels();
  // Returning false from the function reports the refusal to the transaction, and the second kind
  // is then not attempted.
  const bool fait = EssayerDansTransaction(Base, [&] {
    for (std::size_t k = 0; k < numeros.size(); ++k)
      if (!numeros[k].empty() && !s.ModifierAvecSMS(Base, k == 0, numeros[k], etat == 1, Refus)) return false;
    return true;
  });
  if (fait) s.ActualiserListe();
  TContexteApplication* contexte = Base != nullptr ? Base->Contexte() : nullptr;
  if (!fait && !Refus.empty()) (void)AfficherMessageDonnees(contexte, Refus);
  // The count is made for both states but matters only when switching on. The two messages exclude
  // each other, since one needs a failure and the other a success.
  if (fait && etat == 1 && SansPortable > 0)
    (void)AfficherMessageDonnees(contexte, Formater(TexteRessource(RS_perSansPortable), {static_cast<std::int64_t>(SansPortable)}));
  return fait;
}

// ---- The view frame

TAffichagePersonnel AffichagePersonnel(const TInfosAffPersonnel& infos) {
  const TFichePersonnel& f = infos.Fiche;
  TAffichagePersonnel a;
  a.Nom = infos.CiviliteEtNom();
  a.Fonction = infos.Autre ? f.Fonction : std::string();
  a.SMS = BasculeSMSVisualisation(!f.Portable.empty(), f.AvecSMS);
  a.Adresse = f.Adresse;
  a.CodePostal = f.CodePostal;
  // Number 0 means no town, and the same holds for the country below, so the lookup is skipped and
  // the text stays empty.
  a.Ville = f.Ville != 0 ? TVille::GetLibelle(infos.Base, f.Ville) : std::string();
  a.Pays = f.Pays != 0 ? TUtilitairesAdresse::NumeroPaysEnPays(infos.Base, f.Pays) : std::string();
  a.Telephone = f.Telephone;
  a.Portable = f.Portable;
  a.AccepteSMS = f.AvecSMS;
  a.Email = f.Email;
  return a;
}

bool BasculerSMSPersonnel(TInfosAffPersonnel& infos, bool consultation) {
  if (consultation || infos.Numero == 0) return false;
  infos.Fiche.AvecSMS = !infos.Fiche.AvecSMS;
  // The record is read again after the save whether or not it was stored, so a refused toggle does
  // not leave the inverted flag in the copy. Lire does not touch Refus, whose text remains
  // available.
  const bool fait = infos.Enregistrer();
  (void)infos.Lire();
  return fait;
}

bool TModeleEditionPersonnel::Enregistrer(const TFichePersonnel& saisie) {
  if (Infos == nullptr) return false;
  // The typed values enter the copy before the save and remain there after a refusal, so the frame
  // can keep showing them.
  Infos->Saisir(saisie);
  if (Infos->Enregistrer()) return true;
  TContexteApplication* contexte = Infos->Base != nullptr ? Infos->Base->Contexte() : nullptr;
  if (!Infos->Refus.empty()) (void)AfficherMessageDonnees(contexte, Infos->Refus);
  return false;
}

// ---- The display

TAffichageInfosPersonnel AffichageInfosPersonnel(const std::vector<std::uint32_t>& elements, TInfosAffPersonnel& infos,
                                                 THandleMultiSelIdentPersonnel& handle) {
  TAffichageInfosPersonnel a;
  if (elements.empty()) {
    a.Message = TraduireOuCle("FicAffInfosPersonnelSelectionnezPersonnel");
    return a;
  }
  if (elements.size() == 1) {
    (void)infos.Definir(GenreDElementPersonnel(elements.front()), NumeroDElementPersonnel(elements.front()));
    a.Cadre = true;
    a.Titre = infos.CiviliteEtNom();
    a.Nombre = 1;
    return a;
  }
  // With several members only the handle is loaded; infos keeps whatever it held before.
  handle.Charger(elements);
  a.MonoSel = false;
  a.Nombre = static_cast<int>(elements.size());
  a.Mot = TexteRessource(RS_perPersonnels);
  return a;
}

int LargeurAffichageInfosPersonnel(int taille) {
  // Sizes 1 to 7 map to indexes 0 to 6. Size 0 is brought to 1 and gives 280, size 9 is brought to
  // 7 and gives 500.
  return perLargeurs[static_cast<std::size_t>(std::clamp(taille, 1, 7) - 1)];
}

}  // namespace brevanor
