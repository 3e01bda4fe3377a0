/*
 * Carries a staff sheet between the window's TFichePersonnel and one of two tables, the flag autre
 * choosing the other participants or the presidents. The fields that both records name alike go
 * through one pair of templates, and each method copies the rest itself. Writes run through the
 * kind's orders, and their outcome ends in one function that turns it into a boolean and a refusal
 * text.
 */
#include "meetings/ui/councils/ServicesPersonnelsConseil.h"

#include "core/services/Qo.h"
#include "model/administration/ProceduresPresidentsConseil.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The capacity N is deduced from the field, so a call can't pass another field's length.
template <std::uint32_t N>
void spcTexte(TTexteCourt<N>& champ, const std::string& texte) {
  EcrireTexteCourt(&champ, N, texte);
}

// Works for both record types because it touches only members spelled the same in each; Fonction,
// the e-mail and the telephones are left to the caller.
template <typename Article>
void spcLire(const Article& a, TFichePersonnel& f) {
  f.Civilite = a.Civilite;
  f.Nom = LireTexteCourt(&a.Nom);
  f.Prenom = LireTexteCourt(&a.Prenom);
  f.Adresse = {LireTexteCourt(&a.Adresse1), LireTexteCourt(&a.Adresse2), LireTexteCourt(&a.Adresse3),
               LireTexteCourt(&a.Adresse4)};
  f.CodePostal = LireTexteCourt(&a.CodePostal);
  f.Ville = a.Ville;
  f.Pays = a.Pays;
  f.AvecSMS = a.AvecSMS != 0;
}

// The counterpart of spcLire: a field added to one must be added to the other, or an edit would
// lose it or write back an empty value.
template <typename Article>
void spcEcrire(const TFichePersonnel& f, Article& a) {
  a.Civilite = f.Civilite;
  spcTexte(a.Nom, f.Nom);
  spcTexte(a.Prenom, f.Prenom);
  spcTexte(a.Adresse1, f.Adresse[0]);
  spcTexte(a.Adresse2, f.Adresse[1]);
  spcTexte(a.Adresse3, f.Adresse[2]);
  spcTexte(a.Adresse4, f.Adresse[3]);
  spcTexte(a.CodePostal, f.CodePostal);
  a.Ville = f.Ville;
  a.Pays = f.Pays;
  a.AvecSMS = f.AvecSMS ? 1 : 0;
}

// Takes ownership of r and deletes it, so the caller must not use it afterwards. A success empties
// the refusal; a failure without a result object gives "?".
bool spcResultat(bool fait, TResultatParCode* r, std::string& refus) {
  refus = fait ? std::string() : (r != nullptr ? r->Message() : std::string("?"));
  delete r;
  return fait;
}

}  // namespace

// 65535 is the last number accepted; 65536 would need a seventeenth bit and run into the kind.
std::optional<std::uint32_t> ElementPersonnelEmpaquete(std::uint16_t genre, std::uint32_t numero) {
  if (numero > 0xFFFFu) return std::nullopt;
  return ElementPersonnel(genre, numero);
}

// The sheet is emptied first, so a failed read leaves no values of the previous person, and a
// president's Fonction stays empty.
bool TServicesFichesPersonnelsConseil::Lire(TNetBase* base, bool autre, std::uint32_t numero, TFichePersonnel& fiche) {
  fiche = {};
  if (autre) {
    TypeAutreParticipantConseil a;
    if (!TAutreParticipantConseil::LireArticle(base, numero, a)) return false;
    spcLire(a, fiche);
    fiche.Fonction = LireTexteCourt(&a.Fonction);
    fiche.Email = LireTexteCourt(&a.Email);
    fiche.Telephone = LireTexteCourt(&a.Tel);
    fiche.Portable = LireTexteCourt(&a.TelPort);
    return true;
  }
  TypePresidentConseil p;
  if (!TPresidentsConseil::LireArticle(base, numero, p)) return false;
  spcLire(p, fiche);
  fiche.Email = LireTexteCourt(&p.EMail);
  fiche.Telephone = LireTexteCourt(&p.Telephone);
  fiche.Portable = LireTexteCourt(&p.TelephonePortable);
  return true;
}

bool TServicesFichesPersonnelsConseil::Modifier(TNetBase* base, bool autre, std::uint32_t numero,
                                                const TFichePersonnel& fiche, std::string& refus) {
  TResultatParCode* r = nullptr;
  if (autre) {
    TypeAutreParticipantConseil a;
    // The current record is read before the sheet is laid over it, so that members the sheet
    // doesn't hold keep their values.
    if (!TAutreParticipantConseil::LireArticle(base, numero, a)) return spcResultat(false, nullptr, refus);
    spcEcrire(fiche, a);
    spcTexte(a.Fonction, fiche.Fonction);
    spcTexte(a.Email, fiche.Email);
    spcTexte(a.Tel, fiche.Telephone);
    spcTexte(a.TelPort, fiche.Portable);
    // The name and first name are the kind's key: their own orders write them, the model the
    // rest, all or nothing.
    const bool fait = EssayerDansTransaction(base, [&] {
      // The chain stops at the first order that fails, and the false it yields is what the
      // transaction receives.
      return ModifierTexteAutreParticipantConseil(base, numero, TexteAutreParticipant::Nom, fiche.Nom, &r, 0) &&
             ModifierTexteAutreParticipantConseil(base, numero, TexteAutreParticipant::Prenom, fiche.Prenom, &r, 0) &&
             ModifierAutreParticipantConseilSurModele(base, numero, a, &r, 0);
    });
    return spcResultat(fait, r, refus);
  }
  TypePresidentConseil p;
  TNetGenre* t = TPresidentsConseil::Table(base);
  // The order below is given no number, so the table's cursor is put on this president beforehand;
  // any failure here returns before something is written.
  if (t == nullptr || !TPresidentsConseil::LireArticle(base, numero, p) || !TypeQo::AllerA(t->Curseur(), numero))
    return spcResultat(false, nullptr, refus);
  spcEcrire(fiche, p);
  spcTexte(p.EMail, fiche.Email);
  spcTexte(p.Telephone, fiche.Telephone);
  spcTexte(p.TelephonePortable, fiche.Portable);
  const bool fait = ModifierPresidentConseilSurModele(base, &p, &r);
  return spcResultat(fait, r, refus);
}

bool TServicesFichesPersonnelsConseil::ModifierAvecSMS(TNetBase* base, bool autre,
                                                       const std::vector<std::uint32_t>& numeros, bool avecSMS,
                                                       std::string& refus) {
  // Starts null because spcResultat tests and deletes it even when an order sets nothing.
  TResultatParCode* r = nullptr;
  const bool fait = autre ? ModifierAvecSMSTableauAutreParticipantConseil(base, numeros, avecSMS, &r, 0)
                          : ModifierAvecSMSTableauPresidentConseil(base, numeros, avecSMS, &r);
  return spcResultat(fait, r, refus);
}

}  // namespace brevanor
