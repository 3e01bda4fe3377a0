/*
 * Lays out the displayed columns of a list under a ruler that stands for the printed width, and
 * works out which of them are printed and how wide. Disposer sizes the ruler from the group's
 * width and SetLargeurImprimee gives its millimetres; the conversions need both before they can
 * scale anything. Affichees works out the display order from the table at each query, so no sorted
 * copy is stored. Changes go out through Changer for the display and ActualiserInfos for the
 * column details.
 */
#include "print/framework/OrganisateurColonnes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "kernel/Traduire.h"

namespace brevanor {

TOrganisateurColonnes::TOrganisateurColonnes()
    : Ecran(CreerPossede<TConvertisseurUnitesImp>(ResolutionEcranImp, ResolutionEcranImp)) {
  MettreLegende();
}

TOrganisateurColonnes::~TOrganisateurColonnes() = default;

void TOrganisateurColonnes::SetRapportPositionHorsZone(double r) {
  // Written as a negation so that NaN is refused too, every comparison with it being false.
  if (!(r > 0.0 && r <= 1.0)) return;
  Rapport = r;
  Disposer(Groupe);
  ActualiserInfos();
}

void TOrganisateurColonnes::Disposer(std::int32_t largeurGroupe) {
  Groupe = largeurGroupe;
  Disponible = std::max(0, largeurGroupe - 2 * MargeGroupe);
  // The extra pixel keeps a ruler that has been laid out above 0, so the conversions can divide by
  // it. A group of 510 leaves 500 available, and at 0.8 the ruler is 401.
  Reglette = static_cast<std::int32_t>(Disponible * Rapport) + 1;
  DefilerVers(Premiere);
}

// A column takes its width plus one pixel, here and in the sums below: with widths 50 and 70,
// starting at column 3 shifts the ruler to -(51 + 71) = -122. Premiere has no upper bound; beyond
// the last column the sum covers them all.
void TOrganisateurColonnes::DefilerVers(std::int32_t premiere) {
  Premiere = std::max(1, premiere);
  std::int32_t s = 0;
  const std::vector<std::size_t> v = Affichees();
  for (std::size_t i = 0; i < v.size() && static_cast<std::int32_t>(i) + 1 < Premiere; ++i) s += Table[v[i]].Largeur + 1;
  Decalage = std::min(0, -s);
}

void TOrganisateurColonnes::SetLargeurImprimee(double millimetres) {
  if (!std::isfinite(millimetres)) return;
  const double ancienne = Imprimee;
  Imprimee = millimetres;
  MettreLegende();
  if (millimetres == ancienne) return;
  // The columns keep their millimetres, so their pixels are rescaled under an unchanged ruler:
  // from 200 to 100 mm, a width of 99 becomes 199 (100 pixels double to 200, less the extra one).
  // With no earlier width there are no millimetres to keep, and the pixels stay.
  if (ancienne > 0.0 && Reglette > 0) {
    SetMasquee(true);
    for (TColonneOrganisateur& c : Table) {
      const double mm = (c.Largeur + 1) * ancienne / Reglette;
      c.Largeur = std::max(0, MillimetresEnPixels(mm) - 1);
    }
    DefilerVers(Premiere);
    Changer();
    SetMasquee(false);
  }
  ActualiserInfos();
}

void TOrganisateurColonnes::TraduireLegendes() {
  TitreGroupe = " " + TraduireOuCle("BVSkinListeParametrableTitre") + " ";
  TexteZone = TraduireOuCle("VclQrListeParametrableZoneImprimee");
  MotUnite = TraduireOuCle("VclQrListeParametrableMM");
  AideHaut = "- " + TraduireOuCle("VclQrListeParametrableInfoHaut");
  AideBas = "- " + TraduireOuCle("VclQrListeParametrableInfoBas");
  MettreLegende();
}

void TOrganisateurColonnes::MettreLegende() {
  LegendeReglette = TexteZone + " " + std::to_string(ArrondiImp(Imprimee)) + " " + MotUnite;
}

void TOrganisateurColonnes::Charger() {
  TraduireLegendes();
  if (SurDefinirColonne) SurDefinirColonne();
}

double TOrganisateurColonnes::EchelleDixiemesMm() const {
  // Before Disposer has run the ruler is 0, and 1.0 avoids dividing by it.
  return Reglette == 0 ? 1.0 : Imprimee * 10.0 / Reglette;
}

double TOrganisateurColonnes::PixelsEnMillimetres(double pixels) const {
  return Reglette <= 0 ? 0.0 : pixels * Imprimee / Reglette;
}

std::int32_t TOrganisateurColonnes::MillimetresEnPixels(double millimetres) const {
  return Imprimee <= 0.0 ? 0 : ArrondiImp(millimetres * Reglette / Imprimee);
}

// The factor from screen pixels at true size to ruler pixels; 0 when the printed width gives
// no screen width (the width then stays as it is).
std::int32_t TOrganisateurColonnes::EcranVersReglette(std::int32_t pixelsEcran) const {
  const std::int32_t ecran = Ecran->MillimetresEnPixelsEcranX(Imprimee);
  if (ecran <= 0 || Reglette <= 0) return pixelsEcran;
  return ArrondiImp(static_cast<double>(pixelsEcran) * Reglette / ecran);
}

// Rounding makes the trip through EcranVersReglette and back inexact: with a ruler of 400 for 800
// screen pixels, 51 cannot come back, since a ruler count doubles to an even number.
std::int32_t TOrganisateurColonnes::RegletteVersEcran(std::int32_t pixelsReglette) const {
  const std::int32_t ecran = Ecran->MillimetresEnPixelsEcranX(Imprimee);
  if (ecran <= 0 || Reglette <= 0) return pixelsReglette;
  return ArrondiImp(static_cast<double>(pixelsReglette) * ecran / Reglette);
}

std::vector<std::size_t> TOrganisateurColonnes::Affichees() const {
  std::vector<std::size_t> v;
  for (std::size_t i = 0; i < Table.size(); ++i)
    if (Table[i].PeutEtreAffichee && Table[i].Affichee) v.push_back(i);
  // The sort is stable, so columns of equal Position stay in the order they were added.
  std::stable_sort(v.begin(), v.end(), [&](std::size_t a, std::size_t b) { return Table[a].Position < Table[b].Position; });
  return v;
}

const TColonneOrganisateur* TOrganisateurColonnes::Affichee(std::int32_t position) const {
  const std::vector<std::size_t> v = Affichees();
  if (position < 1 || static_cast<std::size_t>(position) > v.size()) return nullptr;
  return &Table[v[static_cast<std::size_t>(position) - 1]];
}

// The pointer leads into Table, so it must be used before AjouterColonne or ViderColonnes changes
// the table.
TColonneOrganisateur* TOrganisateurColonnes::Affichee(std::int32_t position) {
  const std::vector<std::size_t> v = Affichees();
  if (position < 1 || static_cast<std::size_t>(position) > v.size()) return nullptr;
  return &Table[v[static_cast<std::size_t>(position) - 1]];
}

TColonneOrganisateur* TOrganisateurColonnes::Trouver(std::string_view identifiant) {
  for (TColonneOrganisateur& c : Table)
    if (c.Identifiant == identifiant) return &c;
  return nullptr;
}

std::int32_t TOrganisateurColonnes::NombreColonnesAffichees() const {
  return static_cast<std::int32_t>(Affichees().size());
}

std::int32_t TOrganisateurColonnes::NombreColonnesImprimees() const {
  std::int32_t n = 0, s = 0;
  for (std::size_t i : Affichees()) {
    // Only the start of a column counts, so the last one may overrun: with a ruler of 401 and
    // three widths of 199, the starts are 0, 200 and 400 and all three are printed.
    // LargeurImprimeeColonne then cuts the third to 1 pixel.
    if (s >= Reglette) break;
    ++n;
    s += Table[i].Largeur + 1;
  }
  return n;
}

std::string TOrganisateurColonnes::NomColonneAffichee(std::int32_t position) const {
  const TColonneOrganisateur* c = Affichee(position);
  return c == nullptr ? std::string() : c->Identifiant.substr(0, LongueurNomColonneOrganisateur);
}

std::int32_t TOrganisateurColonnes::LargeurColonneAffichee(std::int32_t position) const {
  const TColonneOrganisateur* c = Affichee(position);
  return c == nullptr ? 0 : c->Largeur;
}

std::int32_t TOrganisateurColonnes::LargeurImprimeeColonne(std::int32_t position) const {
  const std::int32_t n = NombreColonnesImprimees();
  if (position < 1 || position > n) return 0;
  std::int32_t largeur = LargeurColonneAffichee(position) + 1;
  if (position == n) {
    std::int32_t s = 0;
    for (std::int32_t p = 1; p < n; ++p) s += LargeurColonneAffichee(p) + 1;
    if (s + largeur > Reglette) largeur = Reglette - s;
  }
  return static_cast<std::int32_t>(std::floor(largeur * EchelleDixiemesMm()));
}

std::int32_t TOrganisateurColonnes::PositionImprimee(std::string_view nom) const {
  // The name sought is cut like the names NomColonneAffichee returns, otherwise a longer one would
  // never match. Names alike up to that length give the first position.
  const std::string_view cle = nom.substr(0, std::min(nom.size(), LongueurNomColonneOrganisateur));
  const std::int32_t n = NombreColonnesImprimees();
  for (std::int32_t p = 1; p <= n; ++p)
    if (NomColonneAffichee(p) == cle) return p;
  return 0;
}

bool TOrganisateurColonnes::EstImprimee(std::string_view nom) const { return PositionImprimee(nom) > 0; }

void TOrganisateurColonnes::DeplacerColonne(std::int32_t de, std::int32_t vers) {
  std::vector<std::size_t> v = Affichees();
  const auto n = static_cast<std::int32_t>(v.size());
  if (de < 1 || de > n || vers < 1 || vers > n || de == vers) return;
  // The displayed columns take the places they held, in their new order.
  std::vector<std::int32_t> places;
  // Only the values already held are dealt out again, so hidden columns keep theirs: A, B, C at
  // 10, 20, 30 with A moved from 1 to 3 become B, C, A at 10, 20, 30.
  for (std::size_t i : v) places.push_back(Table[i].Position);
  const std::size_t deplacee = v[static_cast<std::size_t>(de) - 1];
  v.erase(v.begin() + (de - 1));
  v.insert(v.begin() + (vers - 1), deplacee);
  for (std::size_t k = 0; k < v.size(); ++k) Table[v[k]].Position = places[k];
  DefilerVers(Premiere);
  Changer();
  ActualiserInfos();
  // A handler takes the manager's place and is not called in addition to it; TrierColonnes and
  // ActualiserInfos follow the same rule.
  if (SurColonneDeplacee)
    SurColonneDeplacee(de, vers);
  else if (Gestionnaire != nullptr)
    Gestionnaire->ColonneDeplacee();
}

void TOrganisateurColonnes::RetaillerColonne(std::int32_t position, std::int32_t largeur) {
  TColonneOrganisateur* c = Affichee(position);
  if (c == nullptr) return;
  c->Largeur = std::max(0, largeur);
  DefilerVers(Premiere);
  ActualiserInfos();
}

void TOrganisateurColonnes::TrierColonnes(std::int32_t niveau) {
  if (SurTrierColonnes)
    SurTrierColonnes(niveau);
  else if (Gestionnaire != nullptr)
    Gestionnaire->TrierColonnes(niveau);
}

TSaisieLargeurColonne TOrganisateurColonnes::SaisirLargeurColonne(std::int32_t position, const std::string& saisie) {
  TColonneOrganisateur* c = Affichee(position);
  if (c == nullptr) return {};
  std::string chiffres;
  for (char ch : saisie)
    if (ch != ' ') chiffres += ch;
  std::int32_t valeur = 0;
  // from_chars reports an overflow as an error but accepts a minus sign, hence the digit check: "1
  // 2" is read as 12, while "-5" and "12a" are refused as not whole.
  const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), valeur);
  const bool entier = !chiffres.empty() && erreur == std::errc() && fin == chiffres.data() + chiffres.size() &&
                      std::all_of(chiffres.begin(), chiffres.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  // A width of 0 however written ("0", "00", "0 0") is refused as the typed "0" is.
  if (saisie == "0" || (entier && valeur == 0)) return {false, "VclQrListeParametrableColonneNulle"};
  if (!entier) return {false, "VclQrListeParametrableColonneEntiere"};
  // The typed millimetres include the extra pixel, which is taken off: at 400 pixels for 200 mm,
  // typing 50 gives 100 pixels and a stored width of 99, which TexteLargeurColonne reads back as
  // 50.
  c->Largeur = std::max(0, MillimetresEnPixels(valeur) - 1);
  DefilerVers(Premiere);
  Changer();
  ActualiserInfos();
  return {true, {}};
}

std::string TOrganisateurColonnes::TexteLargeurColonne(std::int32_t position) const {
  const TColonneOrganisateur* c = Affichee(position);
  if (c == nullptr) return {};
  return std::to_string(ArrondiImp(PixelsEnMillimetres(c->Largeur + 1)));
}

TEnTeteOrganisateur TOrganisateurColonnes::EnTeteColonne(
    std::int32_t position, std::int32_t largeurCellule,
    const std::function<std::int32_t(std::string_view)>& largeurTexte) const {
  TEnTeteOrganisateur e;
  e.Texte = TexteLargeurColonne(position);
  if (e.Texte.empty()) return e;
  const std::string avecUnite = e.Texte + " " + MotUnite;
  if (largeurTexte(avecUnite) <= largeurCellule) e.Texte = avecUnite;
  return e;
}

void TOrganisateurColonnes::Changer() {
  if (SurColonnesChangees) SurColonnesChangees();
}

void TOrganisateurColonnes::ActualiserInfos() {
  if (ActualiserPointeurInfosColonne)
    ActualiserPointeurInfosColonne();
  else if (Gestionnaire != nullptr)
    Gestionnaire->ActualiserInfosColonnes();
}

// Hiding the list groups a series of changes: the table operations below stay silent meanwhile,
// and showing it raises SurColonnesChangees. There is no nesting count, so the first
// SetMasquee(false) ends the group. The flag is set before SurMasquage so that the handler reads
// the new state.
void TOrganisateurColonnes::SetMasquee(bool masquee) {
  EstMasquee = masquee;
  if (SurMasquage) SurMasquage(masquee);
  if (!masquee) Changer();
}

void TOrganisateurColonnes::ViderColonnes() {
  Table.clear();
  Premiere = 1;
  Decalage = 0;
  if (!EstMasquee) Changer();
}

void TOrganisateurColonnes::AjouterColonne(const TColonneOrganisateur& colonne) {
  // Names are not checked for duplicates; Trouver, and so the setters by name, act on the first
  // one.
  Table.push_back(colonne);
  Table.back().Largeur = std::max(0, Table.back().Largeur);
  if (!EstMasquee) Changer();
}

void TOrganisateurColonnes::SetPositionColonne(std::string_view identifiant, std::int32_t position) {
  if (TColonneOrganisateur* c = Trouver(identifiant)) c->Position = position;
  if (!EstMasquee) Changer();
}

void TOrganisateurColonnes::SetColonneAffichee(std::string_view identifiant, bool affichee) {
  if (TColonneOrganisateur* c = Trouver(identifiant)) c->Affichee = affichee;
  if (!EstMasquee) Changer();
}

std::string TOrganisateurColonnes::ColonneTri(std::int32_t niveau) {
  return niveau >= 1 && niveau <= 2 ? Tri[niveau] : std::string();
}

void TOrganisateurColonnes::SelectionnerTri(std::int32_t niveau, std::string_view identifiant) {
  if (niveau >= 1 && niveau <= 2) Tri[niveau] = std::string(identifiant);
  if (!EstMasquee) Changer();
}

std::int32_t TOrganisateurColonnes::LargeurZoneColonne(std::string_view identifiant) {
  // A column that is unknown, hidden or beyond the ruler gets position 0, for which the width is
  // 0.
  return LargeurImprimeeColonne(PositionImprimee(identifiant));
}

}  // namespace brevanor
