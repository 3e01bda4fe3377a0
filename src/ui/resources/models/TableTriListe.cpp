/*
 * Builds and fills an in-memory table whose indexes sort list rows by three text keys, in either
 * direction. CreerTableTriListe must come before AjouterLigneTriListe, and LibererTableTriListe
 * ends the table's life; the caller's cell owns it in between. Dates and texts are first turned
 * into keys that sort correctly as plain text.
 */
#include "ui/resources/models/TableTriListe.h"

#include <cstdio>

#include "core/services/Qo.h"
#include "platform/Collation.h"
#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

std::string EnMinuscules(std::string_view texte) {
  return platform::DepuisUtf32(platform::Minuscules(platform::VersUtf32(texte)));
}

}  // namespace

int ComparerTexteDecroissant(std::string_view texte1, std::string_view texte2) {
  const int c = platform::ComparerTexteLocale(EnMinuscules(texte1), EnMinuscules(texte2));
  // The sign is reversed here, so an index that sorts upwards with this routine yields descending
  // rows.
  return c < 0 ? 1 : c > 0 ? -1 : 0;
}

// The length is not needed, as the texts carry their own.
int ComparerTexteCourtDecroissant(const void* a, const void* b, std::uint32_t longueur) {
  (void)longueur;
  return ComparerTexteDecroissant(LireTexteCourt(a), LireTexteCourt(b));
}

void CreerTableTriListe(void*& cellule) {
  // The cell is read before it is filled, so it must hold null or a live table, not an
  // uninitialised pointer.
  LibererTableTriListe(cellule);
  TypeQo::CreerTable(cellule, 0, static_cast<std::int32_t>(sizeof(TypeLigneTriListe)), 3);
  // Columns are declared by the address of their field in the table's own row, so this pointer can
  // be taken only after the table is created.
  auto* ligne = static_cast<TypeLigneTriListe*>(cellule);
  const std::uint32_t l = sizeof(ligne->Cle1);
  TypeQo::DeclarerIndex(cellule, IndexTriCroissant, 3, 0);
  TypeQo::DeclarerColonneIndex(cellule, IndexTriCroissant, 1, &ligne->Cle1, l, &ComparerTexteCourt);
  TypeQo::DeclarerColonneIndex(cellule, IndexTriCroissant, 2, &ligne->Cle2, l, &ComparerTexteCourt);
  TypeQo::DeclarerColonneIndex(cellule, IndexTriCroissant, 3, &ligne->Cle3, l, &ComparerTexteCourt);
  // Being unique, this index is what makes a second row for the same element fail in
  // AjouterLigneTriListe.
  TypeQo::DeclarerIndex(cellule, IndexTriElement, 1, 1);
  TypeQo::DeclarerColonneIndex(cellule, IndexTriElement, 1, &ligne->Element, 4, &ComparerCardinal);
  TypeQo::DeclarerIndex(cellule, IndexTriDecroissant, 3, 0);
  TypeQo::DeclarerColonneIndex(cellule, IndexTriDecroissant, 1, &ligne->Cle1, l, &ComparerTexteCourtDecroissant);
  TypeQo::DeclarerColonneIndex(cellule, IndexTriDecroissant, 2, &ligne->Cle2, l, &ComparerTexteCourtDecroissant);
  TypeQo::DeclarerColonneIndex(cellule, IndexTriDecroissant, 3, &ligne->Cle3, l, &ComparerTexteCourtDecroissant);
}

void LibererTableTriListe(void*& cellule) {
  if (cellule != nullptr) TypeQo::DetruireTable(cellule);
  // Emptying the cell makes a second call harmless.
  cellule = nullptr;
}

bool AjouterLigneTriListe(void* table, std::string_view cle1, std::string_view cle2, std::string_view cle3,
                          std::uint32_t element) {
  TypeLigneTriListe ligne;
  EcrireTexteCourt(&ligne.Cle1, LongueurCleTri, CleTexte(cle1));
  EcrireTexteCourt(&ligne.Cle2, LongueurCleTri, CleTexte(cle2));
  EcrireTexteCourt(&ligne.Cle3, LongueurCleTri, CleTexte(cle3));
  ligne.Element = element;
  return TypeQo::AjouterDepuisTampon(table, &ligne) != 0;
}

std::string CleDate(double date) {
  const platform::TDateJMA d = platform::DecoderDate(date);
  char texte[32];
  // Year first and zero padding make text order equal date order: "20240305" sorts before
  // "20241201". The time of day is left out.
  std::snprintf(texte, sizeof texte, "%04d%02d%02d", d.Annee, d.Mois, d.Jour);
  return CleTexte(texte);
}

std::string CleTexte(std::string_view texte) { return platform::PremiersCaracteres(texte, LongueurCleTri); }

}  // namespace brevanor
