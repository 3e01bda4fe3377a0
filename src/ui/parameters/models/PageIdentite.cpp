/*
 * Shows and edits the identity record of one school, and works out which school pages to offer.
 * AfficherEtablissement copies the record into the page's public state; RemplirAcademies selects
 * the academy and gives ZoneAffichee its first value, so it has to run before an edit can compare
 * zones. Valider, ChoisirAcademie and AppliquerGenre then write through orders on that record. A
 * postal code becomes a department number, then an academy, whose zone MettreAJourZone shows.
 * Academy numbers start at 1, with 0 for none, and list indexes are that number minus 1.
 */
#include "ui/parameters/models/PageIdentite.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/establishment/GenresEtablissement.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Etablissements.h"
#include "model/reference/year/Academies.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// The characters of a UTF-8 text from position `debut` (from 0), at most `n` of them.
std::string pidCaracteres(std::string_view texte, std::size_t debut, std::size_t n) {
  // Positions count code points, not bytes, so a character of several bytes counts as one and is
  // not cut in the middle. A start at or past the end gives an empty text; substr would throw
  // beyond the end.
  const std::u32string c = platform::VersUtf32(texte);
  if (debut >= c.size()) return {};
  return platform::DepuisUtf32(std::u32string_view(c).substr(debut, n));
}

std::string pidSansBlancsFinaux(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A number of 1 to 3 ASCII digits; nothing for anything else.
std::optional<std::int32_t> pidChiffres(std::string_view s) {
  if (s.empty()) return std::nullopt;
  std::int32_t n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::optional<std::int32_t> NumeroDepartementCodePostal(std::string_view codePostal) {
  const std::optional<std::int32_t> deux = pidChiffres(codePostal.substr(0, 2));
  // Two digits up to 95 are the answer: "75011" gives 75. Above that the third digit is needed:
  // "97400" reads 97, then 974. A lone "97" is read again as 97, which TexteDepartement turns into
  // an empty text.
  if (!deux || *deux <= 95) return deux;
  return pidChiffres(codePostal.substr(0, 3));
}

std::string TexteDepartement(std::int32_t numero) {
  // 971 % 900 is 71 and 988 % 900 is 88, so the three-digit departments fall in 71 to 76 and 86 to
  // 88. The test for 900 or more keeps two-digit numbers out of that branch. The numbers 0, 97 and
  // 980 give an empty text.
  const std::int32_t reste = numero % 900;
  const bool departement = (numero >= 1 && numero <= 95) || (numero >= 900 && ((reste >= 71 && reste <= 76) ||
                                                                                (reste >= 86 && reste <= 88)));
  return departement ? std::to_string(numero) : std::string();
}

std::uint32_t AcademieDeDepartement(std::int32_t numero) {
  // A postal code starting with "00" yields 0, which belongs to no academy. A match in the first
  // table entry returns 1, and DeduireAcademie subtracts 1 to get the list index, -1 meaning no
  // selection.
  if (numero <= 0) return 0;
  const auto academies = Academies();
  for (std::size_t i = 0; i < academies.size(); ++i)
    for (const std::uint16_t d : academies[i].Departements)
      if (d != 0 && d == numero) return static_cast<std::uint32_t>(i + 1);
  return 0;
}

std::string LigneAdresse(std::string_view adresse, int ligne) {
  return ligne == 1 ? pidCaracteres(adresse, 0, LongueurLigne1Adresse)
                    : pidCaracteres(adresse, LongueurLigne1Adresse, LongueurLigne2Adresse);
}

std::string ComposerAdresse(std::string_view ligne1, std::string_view ligne2) {
  std::string a = platform::PremiersCaracteres(ligne1, LongueurLigne1Adresse);
  // The text was just cut to 40 characters, so the unsigned subtraction cannot wrap. The padding
  // keeps the second line at position 40: a first line of 12 characters gets 28 blanks, and
  // LigneAdresse can split the result at the same place.
  a.append(LongueurLigne1Adresse - platform::NombreCaracteres(a), ' ');
  return a + platform::PremiersCaracteres(ligne2, LongueurLigne2Adresse);
}

int TGenresEtablissement::Position(std::uint32_t genre) const {
  const auto it = std::find(Numeros.begin(), Numeros.end(), genre);
  return it == Numeros.end() ? 0 : static_cast<int>(it - Numeros.begin());
}

namespace {

// The kinds in label order (index 3), the empty label given as the key's translation.
TGenresEtablissement pidGenres(TNetBase* base, const char* cleAucun) {
  TGenresEtablissement g;
  TNetGenre* t = TableGenreEtablissement(base);
  if (t == nullptr || t->Curseur() == nullptr) return g;
  TypeGenreEtablissement e;
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 3, p, &e);
    // Positions in the index start at 1. One that yields no record number is left out of both
    // vectors, so Numeros[i] and Libelles[i] keep describing the same kind.
    if (n == 0) continue;
    const std::string libelle = LireTexteCourt(&e.Libelle);
    g.Numeros.push_back(n);
    g.Libelles.push_back(libelle.empty() ? TraduireOuCle(cleAucun) : libelle);
  }
  return g;
}

}  // namespace

TGenresEtablissement GenresEtablissementParLibelle(TNetBase* base) { return pidGenres(base, "FicEtatAucun"); }

TChoixParametre ListeChoixGenresEtablissement(TNetBase* base) {
  TGenresEtablissement g = pidGenres(base, "WinAffVSPRofesseurAucun");
  TChoixParametre c;
  c.Liste.Legende = TraduireOuCle("FicParametreEtablissementIdentiteTypesEtablissement");
  c.Liste.Annuler = TraduireOuCle("WinCoursBoutonFermer");
  c.Liste.NombreLignes = static_cast<std::int32_t>(g.Numeros.size());
  TColonneChoixListe colonne;
  colonne.Largeur = 140;
  // The closure holds its own copy of the labels, since g ends with this function while the
  // closure is returned inside c.
  colonne.Texte = [libelles = g.Libelles](std::int32_t rang) {
    return rang >= 0 && static_cast<std::size_t>(rang) < libelles.size() ? libelles[static_cast<std::size_t>(rang)]
                                                                         : std::string();
  };
  c.Liste.Colonnes.push_back(std::move(colonne));
  c.Valeurs = std::move(g.Numeros);
  return c;
}

std::optional<std::uint32_t> GenreDeLigneChoisie(TNetBase* base, const TChoixParametre& choix, std::int32_t ligne) {
  if (ligne <= 0) return std::nullopt;
  std::uint32_t genre = 0;
  if (!choix.ValeurDeLigne(ligne, genre)) genre = NumeroGenreEtablissementVide(base);
  return genre;
}

std::vector<TDescriptionPageIdentite> PagesIdentite(TNetBase* base) {
  std::vector<TDescriptionPageIdentite> pages;
  const std::uint32_t principal = TEtablissement::NumeroPrincipal(base);
  if (!TEtablissement::PlusieursEtablissements(base)) {
    pages.push_back({principal, "FicParametreEtablissementIdentiteTitreUnSeul", false, {}, 0});
    return pages;
  }
  std::uint32_t second = 0;
  {
    TNetGenre* t = TEtablissement::Table(base);
    // The search by rank changes the table's current record, so that record is noted first and
    // restored afterwards. avant is nonzero only when t exists, which lets the restoring line use
    // t without a test.
    const std::uint32_t avant = t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
    if (TEtablissement::ChercherParRang(base, 1)) second = TEtablissement::NumeroCourant(base);
    if (avant != 0) (void)t->AllerA(avant);
  }
  pages.push_back({principal, "FicParametreEtablissementIdentiteTitrePremier", true,
                   "FicParametreEtablissementIdentiteTransfertPremier", second});
  pages.push_back({second, "FicParametreEtablissementIdentiteTitreSecond", true,
                   "FicParametreEtablissementIdentiteTransfertSecond", principal});
  return pages;
}

std::size_t LongueurChampIdentite(TChampIdentite champ) {
  switch (champ) {
    case TChampIdentite::Nom: return 255;
    case TChampIdentite::Numero: return LongueurNumeroRNE;
    case TChampIdentite::Adresse1: return LongueurLigne1Adresse;
    case TChampIdentite::Adresse2: return LongueurLigne2Adresse;
    case TChampIdentite::CodePostal: return 5;
    case TChampIdentite::Ville: return 30;
    case TChampIdentite::Zone: return 0;
    case TChampIdentite::Departement: return 40;
    case TChampIdentite::TelSecretariat:
    case TChampIdentite::TelScolarite:
    case TChampIdentite::Fax: return 20;
  }
  return 0;
}

// ---- The page --------------------------------------------------------------------------------

namespace {


// The order of each field written by the page's editors (the address's two lines share one).
const char* pidOrdre(TChampIdentite champ) {
  switch (champ) {
    case TChampIdentite::Nom: return "TOrdreModifierNomEtablissement";
    case TChampIdentite::Numero: return "TOrdreModifierNumeroRNEEtablissement";
    case TChampIdentite::Adresse1:
    case TChampIdentite::Adresse2: return "TOrdreModifierAdresseEtablissement";
    case TChampIdentite::CodePostal: return "TOrdreModifierCPEtablissement";
    case TChampIdentite::Ville: return "TOrdreModifierVilleEtablissement";
    case TChampIdentite::Departement: return "TOrdreModifierDepartementEtablissement";
    case TChampIdentite::TelSecretariat: return "TOrdreModifierTelSecretariatEtablissement";
    case TChampIdentite::TelScolarite: return "TOrdreModifierTelScolariteEtablissement";
    case TChampIdentite::Fax: return "TOrdreModifierFaxEtablissement";
    // The zone is derived from the academy and has no order of its own. Valider refuses this field
    // before asking for an order, so the null pointer does not reach Ecrire.
    case TChampIdentite::Zone: break;
  }
  return nullptr;
}

// The stored value of a field as its editor starts with it.
std::string pidStocke(const TypeEtablissement& e, TChampIdentite champ) {
  switch (champ) {
    case TChampIdentite::Nom: return LireTexteCourt(&e.Nom);
    case TChampIdentite::Numero: return LireTexteCourt(&e.NumeroRNE);
    // The padding added by ComposerAdresse is removed, so that an untouched first line compares
    // equal in Valider and causes no write. AfficherEtablissement then puts the padded line in
    // Textes instead.
    case TChampIdentite::Adresse1: return pidSansBlancsFinaux(LigneAdresse(LireTexteCourt(&e.Adresse), 1));
    case TChampIdentite::Adresse2: return LigneAdresse(LireTexteCourt(&e.Adresse), 2);
    case TChampIdentite::CodePostal: return LireTexteCourt(&e.CP);
    case TChampIdentite::Ville: return LireTexteCourt(&e.Ville);
    case TChampIdentite::Departement: return LireTexteCourt(&e.Departement);
    case TChampIdentite::TelSecretariat: return LireTexteCourt(&e.TelSecretariat);
    case TChampIdentite::TelScolarite: return LireTexteCourt(&e.TelScolarite);
    case TChampIdentite::Fax: return LireTexteCourt(&e.Fax);
    case TChampIdentite::Zone: break;
  }
  return {};
}

}  // namespace

TPageIdentite::TPageIdentite(TContexteApplication& contexte, std::uint32_t etablissement, bool gestionAcademie,
                             bool consultation)
    : NumeroEtablissement(etablissement),
      GestionAcademie(gestionAcademie),
      Consultation(consultation),
      Contexte(contexte) {}

TNetBase* TPageIdentite::Base() const { return Contexte.BaseCourante(); }

void TPageIdentite::AfficherEtablissement() {
  TypeEtablissement e;
  Existe = TEtablissement::Lire(Base(), NumeroEtablissement, e);
  if (!Existe) return;
  Actif = !Consultation;
  // Tags index Textes directly, so entry 0 stays unused. The zone is skipped because it is not
  // read from the record: its text comes from MettreAJourZone and survives a reload.
  for (std::uint8_t tag = 1; tag < NombreChampsIdentite; ++tag) {
    const auto champ = static_cast<TChampIdentite>(tag);
    if (champ != TChampIdentite::Zone) Textes[tag] = pidStocke(e, champ);
  }
  // Line 1 as its 40 characters.
  Textes[static_cast<std::size_t>(TChampIdentite::Adresse1)] = LigneAdresse(LireTexteCourt(&e.Adresse), 1);
  Genres = GenresEtablissementParLibelle(Base());
  GenreSelectionne = Genres.Position(e.GenreEtablissement);
  StatutVisible = e.OrigineConstruction == OrigineSTSWEB;
  Statut.clear();
  if (StatutVisible) {
    Statut = e.Statut == 1 ? "Etablissement privé" : "Etablissement public";
    if (e.Sensible != 0) Statut += " - Zone sensible";
  }
}

void TPageIdentite::RemplirAcademies() {
  Academies.clear();
  // The qualified name is needed: inside the class, Academies is the member vector, which hides
  // the function.
  for (const TypeAcademie& a : brevanor::Academies()) Academies.emplace_back(a.Nom);
  const std::uint32_t academie = NumeroAcademieDeNom(TEtablissement::GetAcademie(Base(), NumeroEtablissement));
  AcademieSelectionnee = static_cast<int>(academie) - 1;
  // No warning is asked for, as ZoneAffichee is still 0 on the first fill and a real zone would
  // look like a change. A stored name that matches no academy is left as it is; one that matches
  // but is spelled differently is replaced by the table's form.
  if (academie != 0) MettreAJourZone(academie, false, false);
}

std::string TPageIdentite::TexteInitial(TChampIdentite champ) const {
  TypeEtablissement e;
  return TEtablissement::Lire(Base(), NumeroEtablissement, e) ? pidStocke(e, champ) : std::string();
}

bool TPageIdentite::Ecrire(const char* ordre, const std::string& valeur) {
  TResultatParCode* r = nullptr;
  const bool fait = ExecuterSurArticleGenre(GenreEtablissement, Base(), ordre, NumeroEtablissement, &r, 0,
                                            [&](TOrdreDBReseauModal* o) { o->SetChaine(0, valeur); });
  Liberer(r);
  return fait;
}

bool TPageIdentite::Valider(TChampIdentite champ, const std::string& saisi) {
  TypeEtablissement e;
  if (Consultation || champ == TChampIdentite::Zone || !TEtablissement::Lire(Base(), NumeroEtablissement, e)) return false;
  // The cut comes before the comparison: with the limit of 5, typing "750111" over a stored
  // "75011" counts as no change.
  const std::string texte = platform::PremiersCaracteres(saisi, LongueurChampIdentite(champ));
  bool change = false;
  if (texte != pidStocke(e, champ)) {
    std::string valeur = texte;
    // Both lines live in one stored text, so the edited line is joined with the other one as
    // stored; writing texte alone would lose it.
    const std::string adresse = LireTexteCourt(&e.Adresse);
    if (champ == TChampIdentite::Adresse1) valeur = ComposerAdresse(texte, LigneAdresse(adresse, 2));
    if (champ == TChampIdentite::Adresse2) valeur = ComposerAdresse(LigneAdresse(adresse, 1), texte);
    change = Ecrire(pidOrdre(champ), valeur);
  }
  // This runs even when the code itself did not change, so validating it again brings the
  // department and academy back in step with it.
  if (champ == TChampIdentite::CodePostal && !texte.empty()) {
    DeduireDepartement(texte);
    DeduireAcademie(texte);
  }
  // The reload comes after the deductions, so it picks up the department they wrote. Without a
  // reload, the deductions have already updated the texts shown.
  if (change) AfficherEtablissement();
  return change;
}

void TPageIdentite::DeduireDepartement(const std::string& codePostal) {
  const std::optional<std::int32_t> numero = NumeroDepartementCodePostal(codePostal);
  if (!numero) return;
  // A number that is no department, as from "99000" (990), gives an empty text, which replaces the
  // stored one. A code without a number has already returned and leaves the department alone.
  const std::string departement = TexteDepartement(*numero);
  if (departement != TexteInitial(TChampIdentite::Departement))
    (void)Ecrire("TOrdreModifierDepartementEtablissement", departement);
  Textes[static_cast<std::size_t>(TChampIdentite::Departement)] = departement;
}

void TPageIdentite::DeduireAcademie(const std::string& codePostal) {
  const std::optional<std::int32_t> numero = NumeroDepartementCodePostal(codePostal);
  if (!numero) return;
  const std::uint32_t academie = AcademieDeDepartement(*numero);
  AcademieSelectionnee = static_cast<int>(academie) - 1;
  MettreAJourZone(academie, true, true);
}

void TPageIdentite::MettreAJourZone(std::uint32_t academie, bool avertir, bool motDepartement) {
  // Kept before the assignments below, since the warning depends on the zone and not on the
  // academy: moving between two academies of one zone shows no message.
  const std::uint8_t precedente = ZoneAffichee;
  const std::string stockee = TEtablissement::GetAcademie(Base(), NumeroEtablissement);
  std::string nom;
  if (const TypeAcademie* a = Academie(academie)) {
    nom = a->Nom;
    Textes[static_cast<std::size_t>(TChampIdentite::Zone)] = LibelleZoneAcademie(academie);
    ZoneAffichee = a->Zone;
  } else {
    Textes[static_cast<std::size_t>(TChampIdentite::Zone)].clear();
    ZoneAffichee = 0;
  }
  // In consultation the table's form of the name is not written.
  if (nom != stockee && !Consultation) (void)Ecrire("TOrdreModifierAcademieEtablissement", nom);
  const bool zoneChangee = ZoneAffichee != precedente;
  TNetGenre* feries = TableJoursFeries(Base());
  // The message concerns days off already entered, so an empty table needs none. The academy's
  // write has been attempted before this point in either case.
  if (!avertir || !zoneChangee || feries == nullptr || feries->NombreArticles() == 0) return;
  (void)AfficherMessageDonnees(&Contexte, TraduireOuCle(motDepartement
                                                            ? "FicParametreEtablissementIdentiteSurChangementDepartement"
                                                            : "FicParametreEtablissementIdentiteSurChangementAcademie") +
                                              "\r\n" + TraduireOuCle("FicParametreEtablissementIdentiteVerifierVacances"));
}

void TPageIdentite::ChoisirAcademie(int index) {
  // The table's size is the bound, so index + 1 is a valid academy number: index 0 is academy 1.
  if (Consultation || index < 0 || static_cast<std::size_t>(index) >= NombreAcademies) return;
  AcademieSelectionnee = index;
  MettreAJourZone(static_cast<std::uint32_t>(index + 1), true, false);
}

bool TPageIdentite::ChoisirGenre(int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= Genres.Numeros.size()) return false;
  return AppliquerGenre(Genres.Numeros[static_cast<std::size_t>(position)]);
}

bool TPageIdentite::AppliquerGenre(std::uint32_t genre) {
  if (Consultation || !TEtablissement::Existe(Base(), NumeroEtablissement)) return false;
  TResultatParCode* r = nullptr;
  const bool fait = ModifierGenreEtablissementEtablissement(Base(), NumeroEtablissement, genre, &r);
  Liberer(r);
  // The reload also follows a failed order, so the kind shown is the stored one whatever the
  // outcome.
  AfficherEtablissement();
  return fait;
}

}  // namespace brevanor
