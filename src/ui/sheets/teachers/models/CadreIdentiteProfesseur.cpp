/*
 * Keeps copies of a teacher's record and administrative record, edits them field by field and
 * builds the orders that store them. ChargerCopiesProfesseur fills both copies and also serves the
 * career frame. An edit is compared with the copy, written to it, and marks the flag of the record
 * that holds the field; EnvoisIdentiteProfesseur then sends only the marked records. The address
 * and telephone blocks are taken over whole and set flags without signalling Validation, unlike
 * the single-field edits.
 */
#include "ui/sheets/teachers/models/CadreIdentiteProfesseur.h"

#include "core/objects/Traduction.h"
#include "model/administration/Civilites.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Ressources.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_cipIdentite{"FicheZOK_EditionIdentiteProfesseur_RS_Identite", "Identité"};
constexpr TChaineDeRessource RS_cipIdentiteDe{"FicheZOK_EditionIdentiteProfesseur_RS_IdentiteDe", "Identité de "};
constexpr std::int32_t cipFormatNom = 5;  // civility, name and first name
constexpr std::size_t cipLargeurAdresse = 32, cipLargeurCodePostal = 5, cipLargeurTelephone = 20;

std::string cipCoupe(const std::string& texte, std::size_t largeur) { return platform::PremiersCaracteres(texte, largeur); }

}  // namespace

void ChargerCopiesProfesseur(TNetBase* base, std::uint32_t professeur, TCopiesIdentiteProfesseur& copies) {
  // Resetting first clears the flags and the values left by a teacher loaded earlier.
  copies = {};
  copies.NumeroProfesseur = professeur;
  (void)TAccesProfesseurs::LireArticle(base, professeur, copies.Professeur);
  copies.NumeroInfos = TInfosProfesseur::ChercherParProfesseur(base, professeur);
  if (copies.NumeroInfos == 0 || !TInfosProfesseur::LireArticle(base, copies.NumeroInfos, copies.Infos)) {
    // A record found but not readable is treated as missing, so a non-zero NumeroInfos means that
    // Infos was really read from the base.
    copies.NumeroInfos = 0;
    TInfosProfesseur::InitialiserArticle(base, copies.Infos, professeur);
  }
}

TModeleIdentiteProfesseur::TModeleIdentiteProfesseur(TNetBase* base) : Base(base) {}

void TModeleIdentiteProfesseur::Charger(std::uint32_t professeur) {
  ChargerCopiesProfesseur(Base, professeur, Copies);
  ListeCivilites = RemplirListeGenre(TableCivilite(Base), 3, 1);
  RemplirVilles();
  Validation.Desactiver();
}

void TModeleIdentiteProfesseur::RemplirVilles() { TUtilitairesAdresse::RemplirVilles(Base, ListeVilles, false, false); }

std::size_t TModeleIdentiteProfesseur::Largeur(ChampIdentiteProfesseur champ) {
  switch (champ) {
    case ChampIdentiteProfesseur::Prenom: return 16;
    case ChampIdentiteProfesseur::NumeroInsee: return 13;
    case ChampIdentiteProfesseur::Email: return 60;
    // Covers the name and the maiden name, the two fields without a case of their own.
    default: return 30;
  }
}

std::string TModeleIdentiteProfesseur::Valeur(ChampIdentiteProfesseur champ) const {
  const TypeProfesseur& p = Copies.Professeur;
  switch (champ) {
    case ChampIdentiteProfesseur::Nom: return LireTexteCourt(&p.Nom);
    case ChampIdentiteProfesseur::NomJeuneFille: return LireTexteCourt(&Copies.Infos.NomJeuneFille);
    case ChampIdentiteProfesseur::Prenom: return LireTexteCourt(&p.Prenom);
    case ChampIdentiteProfesseur::NumeroInsee: return LireTexteCourt(&p.NumeroInsee);
    case ChampIdentiteProfesseur::Email: return LireTexteCourt(&p.EMail);
  }
  // Reached only by a value outside the enum, since each field returns above.
  return {};
}

void TModeleIdentiteProfesseur::Signaler(bool& drapeau, bool change) {
  MarquerSi(drapeau, change);
  if (change) Validation.SignalerChangement();
}

void TModeleIdentiteProfesseur::SaisirTexte(ChampIdentiteProfesseur champ, const std::string& texte) {
  // Leaving an editor without changing its text ends here, so it marks nothing.
  if (texte == Valeur(champ)) return;
  const auto largeur = static_cast<std::uint32_t>(Largeur(champ));
  TypeProfesseur& p = Copies.Professeur;
  switch (champ) {
    case ChampIdentiteProfesseur::Nom: EcrireTexteCourt(&p.Nom, largeur, texte); break;
    case ChampIdentiteProfesseur::NomJeuneFille: EcrireTexteCourt(&Copies.Infos.NomJeuneFille, largeur, texte); break;
    case ChampIdentiteProfesseur::Prenom: EcrireTexteCourt(&p.Prenom, largeur, texte); break;
    case ChampIdentiteProfesseur::NumeroInsee: EcrireTexteCourt(&p.NumeroInsee, largeur, texte); break;
    case ChampIdentiteProfesseur::Email: EcrireTexteCourt(&p.EMail, largeur, texte); break;
  }
  // The maiden name is the one field here kept in the administrative record; the other four belong
  // to the teacher's record.
  Signaler(champ == ChampIdentiteProfesseur::NomJeuneFille ? Copies.InfosModifiees : Copies.ProfesseurModifie, true);
}

void TModeleIdentiteProfesseur::SaisirDateNaissance(double date) {
  if (date == Copies.Professeur.DateNaissance) return;
  Copies.Professeur.DateNaissance = date;
  Signaler(Copies.ProfesseurModifie, true);
}

// Entry 0 of ListeCivilites is left out, so an item is one less than its position: item 0 is entry
// 1. ItemCivilite and ChoisirCivilite apply the same shift, and the three must change together.
std::vector<std::string> TModeleIdentiteProfesseur::ItemsCivilite() const {
  std::vector<std::string> items;
  for (std::size_t i = 1; i < ListeCivilites.size(); ++i) items.push_back(ListeCivilites[i].first);
  return items;
}

int TModeleIdentiteProfesseur::ItemCivilite() const {
  const std::uint32_t c = Copies.Professeur.Civilite;
  // No civility may be stored as 0 or as the empty article; both leave nothing selected.
  if (c == 0 || c == CiviliteVide(Base)) return -1;
  for (std::size_t i = 1; i < ListeCivilites.size(); ++i)
    if (ListeCivilites[i].second == c) return static_cast<int>(i) - 1;
  return -1;
}

void TModeleIdentiteProfesseur::ChoisirCivilite(int item) {
  // For item -1 the unsigned sum wraps to 0, but the position is used only after item >= 0 has
  // been tested. With 4 entries, item 2 reads entry 3, while item 3 gives position 4, out of
  // range, and stores 0.
  const auto position = static_cast<std::size_t>(item) + 1;
  const std::uint32_t c = item >= 0 && position < ListeCivilites.size() ? ListeCivilites[position].second : 0;
  if (c == Copies.Professeur.Civilite) return;
  Copies.Professeur.Civilite = c;
  Signaler(Copies.ProfesseurModifie, true);
}

int TModeleIdentiteProfesseur::ItemLieuNaissance() const {
  // The birthplace is stored as text, not as a town number, so it is searched by its label. A
  // place that is not in the list gives -1 although the record has one, and of two towns with the
  // same label the first is shown.
  const std::string lieu = LireTexteCourt(&Copies.Professeur.LieuNaissance);
  for (std::size_t i = 0; i < ListeVilles.size(); ++i)
    if (ListeVilles[i].first == lieu) return static_cast<int>(i);
  return -1;
}

void TModeleIdentiteProfesseur::ChoisirLieuNaissance(int item) {
  // The list supplies just the town's number; the label to store is read from the base. An item
  // out of range empties the birthplace.
  const std::string lieu = item >= 0 && static_cast<std::size_t>(item) < ListeVilles.size()
                               ? TVille::GetLibelle(Base, ListeVilles[static_cast<std::size_t>(item)].second)
                               : std::string();
  if (lieu == LireTexteCourt(&Copies.Professeur.LieuNaissance)) return;
  EcrireTexteCourt(&Copies.Professeur.LieuNaissance, 30, lieu);
  Signaler(Copies.ProfesseurModifie, true);
}

void TModeleIdentiteProfesseur::ChoisirVilleNaissance(std::uint32_t ville) {
  const std::string lieu = TVille::GetLibelle(Base, ville);
  if (lieu != LireTexteCourt(&Copies.Professeur.LieuNaissance)) {
    EcrireTexteCourt(&Copies.Professeur.LieuNaissance, 30, lieu);
    Signaler(Copies.ProfesseurModifie, true);
  }
  // Done even when the place is unchanged, so that ItemLieuNaissance then searches a list that
  // reflects the base.
  RemplirVilles();
}

void TModeleIdentiteProfesseur::LireAdresse(const std::array<std::string, 4>& lignes, const std::string& codePostal,
                                            std::uint32_t ville, std::uint32_t pays) {
  TypeInfosProfesseur& i = Copies.Infos;
  // Pointers to the four address fields, in the order of lignes, let the comparison and the
  // writing run as loops.
  TTexteCourt<32>* champs[4] = {&i.Adresse1, &i.Adresse2, &i.Adresse3, &i.Adresse4};
  bool change = codePostal != LireTexteCourt(&i.CodePostal) || ville != i.Ville || pays != i.Pays;
  // The earlier result is kept in the expression, so an equal line cannot erase a difference
  // already found. Comparisons must be complete before the writes below, which overwrite what they
  // read.
  for (std::size_t k = 0; k < 4; ++k) change = change || lignes[k] != LireTexteCourt(champs[k]);
  MarquerSi(Copies.InfosModifiees, change);
  // The fields are written even when nothing differs; the flag set above alone decides whether an
  // order is sent.
  for (std::size_t k = 0; k < 4; ++k) EcrireTexteCourt(champs[k], cipLargeurAdresse, cipCoupe(lignes[k], cipLargeurAdresse));
  EcrireTexteCourt(&i.CodePostal, cipLargeurCodePostal, codePostal);
  i.Ville = ville;
  i.Pays = pays;
}

void TModeleIdentiteProfesseur::LireTelephones(const std::string& fixe, const std::string& portable, bool accepteSMS) {
  TypeInfosProfesseur& i = Copies.Infos;
  // The SMS agreement belongs to the teacher's record and the two numbers to the administrative
  // one, hence two separate flags. Testing the stored value against 0 first makes any non-zero
  // value count as true.
  MarquerSi(Copies.ProfesseurModifie, accepteSMS != (Copies.Professeur.AccepteSMS != 0));
  MarquerSi(Copies.InfosModifiees, fixe != LireTexteCourt(&i.NumeroTel1) || portable != LireTexteCourt(&i.NumeroTel2));
  EcrireTexteCourt(&i.NumeroTel1, cipLargeurTelephone, fixe);
  EcrireTexteCourt(&i.NumeroTel2, cipLargeurTelephone, portable);
  Copies.Professeur.AccepteSMS = accepteSMS ? 1 : 0;
}

std::string TModeleIdentiteProfesseur::Titre() const {
  const std::uint32_t n = Copies.NumeroProfesseur;
  // No teacher and the kind's empty teacher both give the title without a name.
  if (n == 0 || n == TAccesProfesseurs::NumeroVide(Base)) return TexteRessource(RS_cipIdentite);
  return TexteRessource(RS_cipIdentiteDe) + TAccesProfesseurs::GetNomFormate(Base, n, cipFormatNom);
}

TEnvoisCadre EnvoisIdentiteProfesseur(TNetBase* base, const TCopiesIdentiteProfesseur& copies) {
  TEnvoisCadre envois;
  // The teacher's order is pushed before the administrative one. Each closure captures the copies
  // by value, so later edits in the model do not reach it.
  if (copies.ProfesseurModifie)
    envois.push_back([base, copies](TResultatParCode** r) {
      // The name and first name form the kind's unique key, which the whole-record order
      // keeps: each goes through its own order, which refuses a name already taken.
      TNetGenre* t = TAccesProfesseurs::Table(base);
      // Built before AllerA moves the table, so that the position it keeps is the caller's.
      const TPositionGardee garde(t);
      TypeProfesseur stocke;
      // The stored record is read when the order runs, so the names are compared with what the
      // base holds then, not with what was loaded.
      if (t == nullptr || !TAccesProfesseurs::LireArticle(base, copies.NumeroProfesseur, stocke) ||
          !t->AllerA(copies.NumeroProfesseur))
        return false;
      const std::string nom = LireTexteCourt(&copies.Professeur.Nom), prenom = LireTexteCourt(&copies.Professeur.Prenom);
      // A rename is sent only when the name differs. A refusal ends the closure with false, and
      // the steps after it do not run.
      if (nom != LireTexteCourt(&stocke.Nom) && !ModifierNomProfesseur(base, nom, r)) return false;
      if (prenom != LireTexteCourt(&stocke.Prenom) && !ModifierPrenomProfesseur(base, prenom, r)) return false;
      // Positioned again so that the whole-record order applies to this teacher wherever the
      // renames left the table.
      return t->AllerA(copies.NumeroProfesseur) && ModifierProfesseurSurModele(base, copies.Professeur, r);
    });
  if (copies.InfosModifiees)
    envois.push_back([base, copies](TResultatParCode** r) {
      TNetGenre* t = TInfosProfesseur::Table(base);
      const TPositionGardee garde(t);
      // The number is looked up again rather than taken from NumeroInfos: a record created since
      // loading is modified, not created a second time.
      const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, copies.NumeroProfesseur);
      if (n == 0) return CreerInfosProfesseurSurModele(base, copies.Infos, r);
      return t != nullptr && t->AllerA(n) && ModifierInfosProfesseurSurModele(base, copies.Infos, r);
    });
  return envois;
}

}  // namespace brevanor
