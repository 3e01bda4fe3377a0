/*
 * Keeps the identity values of one student while they are edited, and moves them between the
 * fixed-width record and ordinary strings. IdentiteDeEleve extracts the values, Charger takes a
 * cut copy of them, and each edit compares the new value with the stored one before replacing it,
 * so that Modifie records whether something differed. Towns, nationalities and countries are held
 * as numbers, and list positions are worked out from them on demand. EnvoisIdentiteEleve finally
 * returns one closure that rereads the record, lays the values over it and sends it whole.
 */
#include "ui/sheets/students/models/CadreIdentiteEleve.h"

#include "core/objects/Traduction.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/courses/ElevesRecherche.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/settings/ReglagesBase.h"
#include "model/orders/TableGenre.h"
#include "platform/Texte.h"
#include "ui/sheets/students/models/CopieEleve.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_cieIdentite{"FicheZOK_EditionIdentiteEleve_RS_Identite", "Identité"};
constexpr TChaineDeRessource RS_cieIdentiteDe{"FicheZOK_EditionIdentiteEleve_RS_IdentiteDe", "Identité de "};

std::string cieCoupe(const std::string& texte, std::size_t largeur) { return platform::PremiersCaracteres(texte, largeur); }

// Value 0 is item 0 by definition, so the search starts at 1; a number absent from the list also
// shows as item 0, while the stored value itself stays as it is.
int cieItem(const TListeGenre& liste, std::uint32_t valeur) {
  if (valeur == 0) return 0;
  for (std::size_t i = 1; i < liste.size(); ++i)
    if (liste[i].second == valeur) return static_cast<int>(i);
  return 0;
}

// The inverse of cieItem: if the town numbered 7 is at position 3, 7 gives item 3 and item 3 gives
// 7. Item 0, a negative item or one past the end gives 0.
std::uint32_t cieValeur(const TListeGenre& liste, int item) {
  return item > 0 && static_cast<std::size_t>(item) < liste.size() ? liste[static_cast<std::size_t>(item)].second : 0;
}

}  // namespace

TypeIdentiteEleve IdentiteDeEleve(const TypeEleve& e) {
  TypeIdentiteEleve v;
  v.Nom = LireTexteCourt(&e.Nom);
  v.Prenom = LireTexteCourt(&e.Prenom);
  v.Prenom2 = LireTexteCourt(&e.Prenom2);
  v.Prenom3 = LireTexteCourt(&e.Prenom3);
  v.NumeroNational = LireTexteCourt(&e.NumeroNational);
  v.Date = e.Date;
  v.VilleNaissance = e.VilleNaissance;
  v.PaysNat = e.PaysNat;
  v.PaysNaissance = e.PaysNaissance;
  v.Sexe = e.Sexe != 0;
  v.Email = LireTexteCourt(&e.Email);
  v.Telephone = LireTexteCourt(&e.Telephone);
  v.AvecSMS = e.AvecSMS != 0;
  // The record has four separate address fields, so an array of pointers lets one loop serve them;
  // index k must name the same line here and in EcrireIdentiteDansEleve.
  const TTexteCourt<32>* lignes[] = {&e.Adresse1, &e.Adresse2, &e.Adresse3, &e.Adresse4};
  for (std::size_t k = 0; k < 4; ++k) v.Adresses[k] = LireTexteCourt(lignes[k]);
  v.CodePostal = LireTexteCourt(&e.CodePostal);
  v.Ville = e.Ville;
  v.Pays = e.Pays;
  return v;
}

// The parameter is a copy, so the caller's values keep their full texts. Only texts are cut;
// numbers, the date and the flags pass through.
TypeIdentiteEleve IdentiteCoupee(TypeIdentiteEleve v) {
  for (std::string* t : {&v.Nom, &v.Prenom, &v.Prenom2, &v.Prenom3}) *t = cieCoupe(*t, LongueurNomEleve);
  v.NumeroNational = cieCoupe(v.NumeroNational, LongueurNumeroNationalEleve);
  v.Email = cieCoupe(v.Email, LongueurEmailEleve);
  v.Telephone = cieCoupe(v.Telephone, LongueurTelephoneEleve);
  for (std::string& l : v.Adresses) l = cieCoupe(l, LongueurAdresseEleve);
  v.CodePostal = cieCoupe(v.CodePostal, LongueurCodePostalEleve);
  return v;
}

// Only the identity fields are written, so e must already hold the student's record if its other
// fields are to survive. The texts are cut here again because the values need not have passed
// through the model.
void EcrireIdentiteDansEleve(const TypeIdentiteEleve& valeurs, TypeEleve& e) {
  const TypeIdentiteEleve v = IdentiteCoupee(valeurs);
  EcrireTexteCourt(&e.Nom, LongueurNomEleve, v.Nom);
  EcrireTexteCourt(&e.Prenom, LongueurNomEleve, v.Prenom);
  EcrireTexteCourt(&e.Prenom2, LongueurNomEleve, v.Prenom2);
  EcrireTexteCourt(&e.Prenom3, LongueurNomEleve, v.Prenom3);
  EcrireTexteCourt(&e.NumeroNational, LongueurNumeroNationalEleve, v.NumeroNational);
  e.Date = v.Date;
  e.VilleNaissance = v.VilleNaissance;
  e.PaysNat = v.PaysNat;
  e.PaysNaissance = v.PaysNaissance;
  e.Sexe = v.Sexe ? 1 : 0;
  EcrireTexteCourt(&e.Email, LongueurEmailEleve, v.Email);
  EcrireTexteCourt(&e.Telephone, LongueurTelephoneEleve, v.Telephone);
  e.AvecSMS = v.AvecSMS ? 1 : 0;
  TTexteCourt<32>* lignes[] = {&e.Adresse1, &e.Adresse2, &e.Adresse3, &e.Adresse4};
  for (std::size_t k = 0; k < 4; ++k) EcrireTexteCourt(lignes[k], LongueurAdresseEleve, v.Adresses[k]);
  EcrireTexteCourt(&e.CodePostal, LongueurCodePostalEleve, v.CodePostal);
  e.Ville = v.Ville;
  e.Pays = v.Pays;
}

// The returned function keeps the base pointer and queries the base at each call, so the base must
// outlive it.
TControleNumeroNational ControleNumeroNationalBase(TNetBase* base) {
  return [base](std::uint32_t eleve, const std::string& numero) {
    return eleve::NumeroNationalLibre(base, eleve, numero);
  };
}

// ControleNumeroNational starts empty, and SaisirTexte then accepts any national number until the
// owner sets a check.
TModeleIdentiteEleve::TModeleIdentiteEleve(TNetBase* base) : Base(base) {}

// Each loading resets the flag, the refusal and Validate, but keeps the ControleNumeroNational
// already set.
void TModeleIdentiteEleve::Charger(std::uint32_t eleve, const TypeIdentiteEleve& valeurs) {
  Eleve = eleve;
  Valeurs = IdentiteCoupee(valeurs);
  Modifie = false;
  Refus = false;
  RemplirListes();
  Validation.Desactiver();
}

void TModeleIdentiteEleve::RemplirListes() {
  // RemplirVilles fills the list passed to it, whereas the two country lists are returned and
  // assigned.
  TUtilitairesAdresse::RemplirVilles(Base, ListeVilles, false, true);
  ListeNationalites = TUtilitairesAdresse::ListeNationalites(Base);
  ListePays = TUtilitairesAdresse::ListePaysNumeros(Base, true);
}

std::size_t TModeleIdentiteEleve::Largeur(ChampIdentiteEleve champ) {
  switch (champ) {
    case ChampIdentiteEleve::Email: return LongueurEmailEleve;
    case ChampIdentiteEleve::NumeroNational: return LongueurNumeroNationalEleve;
    // The default covers the name and the three first names, which share one width.
    default: return LongueurNomEleve;
  }
}

std::size_t TModeleIdentiteEleve::LimiteEditeur(ChampIdentiteEleve champ) {
  if (champ != ChampIdentiteEleve::NumeroNational) return Largeur(champ);
  // The country's length can only shorten the limit: 13 gives 13 and 20 would give 16. SaisirTexte
  // still cuts at the full 16, so a longer number already stored is not shortened by the country's
  // limit.
  return std::min<std::size_t>(InitialiserValeursParDefautPays().LongueurNumeroNational, LongueurNumeroNationalEleve);
}

std::string TModeleIdentiteEleve::Valeur(ChampIdentiteEleve champ) const {
  switch (champ) {
    case ChampIdentiteEleve::Nom: return Valeurs.Nom;
    case ChampIdentiteEleve::Prenom: return Valeurs.Prenom;
    case ChampIdentiteEleve::Prenom2: return Valeurs.Prenom2;
    case ChampIdentiteEleve::Prenom3: return Valeurs.Prenom3;
    case ChampIdentiteEleve::Email: return Valeurs.Email;
    case ChampIdentiteEleve::NumeroNational: return Valeurs.NumeroNational;
  }
  return {};
}

bool TModeleIdentiteEleve::SaisirTexte(ChampIdentiteEleve champ, const std::string& texte) {
  // The text is cut before the check, so the number tested is exactly the one that would be
  // stored.
  const std::string coupe = cieCoupe(texte, Largeur(champ));
  // Cleared on every validation, so a refusal does not outlast the next text typed in any field.
  Refus = false;
  // The check itself is tested before being called, because calling an empty std::function throws.
  // A refusal leaves before the flag, the value and Validate are touched.
  if (champ == ChampIdentiteEleve::NumeroNational && ControleNumeroNational && !ControleNumeroNational(Eleve, coupe)) {
    Refus = true;
    return false;
  }
  // Computed before the switch overwrites the stored value; the result is needed again for the
  // return below.
  const bool change = texte != Valeur(champ);
  MarquerSi(Modifie, change);
  switch (champ) {
    case ChampIdentiteEleve::Nom: Valeurs.Nom = coupe; break;
    case ChampIdentiteEleve::Prenom: Valeurs.Prenom = coupe; break;
    case ChampIdentiteEleve::Prenom2: Valeurs.Prenom2 = coupe; break;
    case ChampIdentiteEleve::Prenom3: Valeurs.Prenom3 = coupe; break;
    case ChampIdentiteEleve::Email: Valeurs.Email = coupe; break;
    case ChampIdentiteEleve::NumeroNational: Valeurs.NumeroNational = coupe; break;
  }
  const bool prenom = champ == ChampIdentiteEleve::Prenom || champ == ChampIdentiteEleve::Prenom2 ||
                      champ == ChampIdentiteEleve::Prenom3;
  // Revalidating the same first name still enables Validate and returns true, but leaves Modifie
  // as it was; for the other fields an unchanged text ends here.
  if (!change && !prenom) return false;
  Validation.SignalerChangement();
  return true;
}

bool TModeleIdentiteEleve::SaisirDate(double date) {
  // An equal date returns before anything is marked, so leaving the date field untouched does not
  // enable Validate.
  if (date == Valeurs.Date) return false;
  Modifie = true;
  Valeurs.Date = date;
  Validation.SignalerChangement();
  return true;
}

int TModeleIdentiteEleve::ItemVilleNaissance() const { return cieItem(ListeVilles, Valeurs.VilleNaissance); }
int TModeleIdentiteEleve::ItemNationalite() const { return cieItem(ListeNationalites, Valeurs.PaysNat); }
int TModeleIdentiteEleve::ItemPaysNaissance() const { return cieItem(ListePays, Valeurs.PaysNaissance); }

void TModeleIdentiteEleve::Choisir(std::uint32_t& valeur, std::uint32_t nouvelle) {
  // valeur refers to the stored field, so the difference must be taken before the assignment.
  // Choosing the same item again leaves the flag alone but still enables Validate.
  MarquerSi(Modifie, nouvelle != valeur);
  valeur = nouvelle;
  Validation.SignalerChangement();
}

void TModeleIdentiteEleve::ChoisirVilleNaissance(int item) { Choisir(Valeurs.VilleNaissance, cieValeur(ListeVilles, item)); }
void TModeleIdentiteEleve::ChoisirNationalite(int item) { Choisir(Valeurs.PaysNat, cieValeur(ListeNationalites, item)); }
void TModeleIdentiteEleve::ChoisirPaysNaissance(int item) { Choisir(Valeurs.PaysNaissance, cieValeur(ListePays, item)); }

// The record's number is stored directly, so it may be one the present list does not contain yet;
// refilling afterwards lets ItemVilleNaissance find a newly created town.
void TModeleIdentiteEleve::ChoisirReferenceVilleNaissance(std::uint32_t ville) {
  Choisir(Valeurs.VilleNaissance, ville);
  RemplirListes();
}
void TModeleIdentiteEleve::ChoisirReferenceNationalite(std::uint32_t pays) {
  Choisir(Valeurs.PaysNat, pays);
  RemplirListes();
}
void TModeleIdentiteEleve::ChoisirReferencePaysNaissance(std::uint32_t pays) {
  Choisir(Valeurs.PaysNaissance, pays);
  RemplirListes();
}

void TModeleIdentiteEleve::ChoisirSexe(bool feminin) {
  MarquerSi(Modifie, feminin != Valeurs.Sexe);
  Valeurs.Sexe = feminin;
  Validation.SignalerChangement();
}

// Every comparison is made before the first copy, and the flag is updated once for the whole
// address. Validation is not touched here, nor in LireTelephone.
void TModeleIdentiteEleve::LireAdresse(const std::array<std::string, 4>& lignes, const std::string& codePostal,
                                       std::uint32_t ville, std::uint32_t pays) {
  bool change = codePostal != Valeurs.CodePostal || ville != Valeurs.Ville || pays != Valeurs.Pays;
  for (std::size_t k = 0; k < 4; ++k) change = change || lignes[k] != Valeurs.Adresses[k];
  MarquerSi(Modifie, change);
  for (std::size_t k = 0; k < 4; ++k) Valeurs.Adresses[k] = cieCoupe(lignes[k], LongueurAdresseEleve);
  Valeurs.CodePostal = cieCoupe(codePostal, LongueurCodePostalEleve);
  Valeurs.Ville = ville;
  Valeurs.Pays = pays;
}

void TModeleIdentiteEleve::LireTelephone(const std::string& portable, bool avecSMS) {
  // The number and the SMS choice are compared together, so a change of either one is enough to
  // mark the copy.
  MarquerSi(Modifie, portable != Valeurs.Telephone || avecSMS != Valeurs.AvecSMS);
  Valeurs.Telephone = cieCoupe(portable, LongueurTelephoneEleve);
  Valeurs.AvecSMS = avecSMS;
}

std::string TModeleIdentiteEleve::Titre() const {
  if (Eleve == 0) return TexteRessource(RS_cieIdentite);
  // The name is looked up in the base by student number, so a name being typed in the frame does
  // not alter the title.
  return TexteRessource(RS_cieIdentiteDe) + eleve::GetNomPrenom(Base, Eleve);
}

// The values are copied into the closure, so later edits in the frame do not change what this
// order stores.
TEnvoisCadre EnvoisIdentiteEleve(TNetBase* base, std::uint32_t eleve, const TypeIdentiteEleve& valeurs) {
  TEnvoisCadre envois;
  envois.push_back([base, eleve, valeurs](TResultatParCode** r) {
    TypeEleve e;
    // Reading at run time gives the fields outside the identity their present content; if the
    // student cannot be read, the order fails before anything is sent.
    if (!TEleve::LireArticle(base, eleve, e)) return false;
    EcrireIdentiteDansEleve(valeurs, e);
    return ModifierEleveSurCopie(base, eleve, e, r);
  });
  return envois;
}

}  // namespace brevanor
