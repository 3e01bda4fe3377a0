/*
 * Lays out a block in rows and columns, and keeps the names and pages of a run's documents.
 * Initialiser comes before SetColonnes, since it clears the column pointer and sets the width
 * handed to the columns. Advancing increases the used height, and cell rectangles follow from that
 * height, the current row height and the count of rows passed.
 */
#include "print/framework/ImpressionBloc.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionDessin.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TColonnesImprimable, TObject)
BV_DEFINIR_CLASSE(TBlocImpression, TObject)

namespace {
constexpr TChaineDeRessource RS_EspaceInsuffisant{"ImpressionBloc_RS_EspaceInsuffisant", "La zone d'impression déterminée par les paramètres d'impression (taille de police, marges ...) n'est pas suffisamment grande pour imprimer les grilles d'emplois du temps définies."};
}  // namespace

void TBlocImpression::Initialiser(TCanevasImp* canevas, const TRect& r) {
  Canevas = canevas;
  Rect = r;
  Largeur = r.Largeur();
  Hauteur = r.Hauteur();
  Vider();
  // Until a row height is set, one row fills the whole block.
  HauteurLigne = Hauteur;
  Colonnes = nullptr;
}

void TBlocImpression::Vider() { NombreLignes = HauteurUtilisee = HauteurReservee = 0; }

void TBlocImpression::SetColonnes(TColonnesImprimable* colonnes) {
  Colonnes = colonnes;
  if (colonnes != nullptr) colonnes->SetLargeurDisponible(Largeur);
}

void TBlocImpression::SetHauteurLigne(std::int32_t h) { HauteurLigne = h == -1 ? HauteurLibre() : h; }

void TBlocImpression::RepartirLignes(std::int32_t n) {
  // Integer division: 100 units over 3 rows give rows of 33, and 1 unit stays unused at the
  // bottom.
  if (n > 0) HauteurLigne = HauteurLibre() / n;
}

std::int32_t TBlocImpression::NombreLignesRestantes() const {
  return HauteurLigne > 0 ? HauteurLibre() / HauteurLigne : 0;
}

void TBlocImpression::AvancerLignes(std::int32_t n, bool compter) {
  HauteurUtilisee += n * HauteurLigne;
  // Uncounted rows take height without changing the numbering, so a given row index then lands
  // lower in the block.
  if (compter) NombreLignes += n;
}

void TBlocImpression::AllerAuPied() {
  // With a height of 500 and 40 reserved, the used height becomes 460, and row 0 now spans 460 to
  // 500 from the block's top.
  HauteurUtilisee = Hauteur - HauteurReservee;
  NombreLignes = 0;
  HauteurLigne = HauteurReservee;
}

bool TBlocImpression::Contient(const TRect& r) const {
  return r.Left >= Rect.Left && r.Top >= Rect.Top && r.Right <= Rect.Right && r.Bottom <= Rect.Bottom;
}

void TBlocImpression::DessinerCadre(const TRect& r, std::uint8_t cotes) {
  if (cotes == 0) return;
  // Tested only when there is a side to draw; a frame touching the block's edges still fits.
  if (!Contient(r)) throw EExceptionImpressionAnnoncee(TexteRessource(RS_EspaceInsuffisant));
  TDessinImp::Cadre(*Canevas, r, cotes);
}

TRect TBlocImpression::RectangleCellules(std::int32_t ligne, std::int32_t colonne, std::int32_t colonnes,
                                         std::int32_t lignes) const {
  TRect r;
  // Rows already counted are part of the used height, hence the subtraction. With top 100 and
  // three counted rows of 20, row 4 starts at 100 + 60 + 20 = 180. Earlier rows are placed with
  // the current row height, whatever theirs was.
  r.Top = Rect.Top + HauteurUtilisee + (ligne - NombreLignes) * HauteurLigne;
  r.Bottom = r.Top + lignes * HauteurLigne;
  if (Colonnes == nullptr) {
    r.Left = Rect.Left, r.Right = Rect.Right;
  } else {
    r.Left = Rect.Left + Colonnes->PositionColonne(colonne);
    // The right edge is the left offset of the column after the last one, so PositionColonne must
    // also accept an index equal to the column count.
    r.Right = colonnes < 0 ? Rect.Right : Rect.Left + Colonnes->PositionColonne(colonne + colonnes);
  }
  return r;
}

TRect TBlocImpression::RectanglePlage(std::int32_t premiereLigne, std::int32_t premiereColonne,
                                      std::int32_t derniereColonne, std::int32_t derniereLigne) const {
  // Both ends are included: rows 2 to 4 make 3 rows.
  return RectangleCellules(premiereLigne, premiereColonne, derniereColonne - premiereColonne + 1,
                           derniereLigne - premiereLigne + 1);
}

TRect TBlocImpression::RectangleLignes(std::int32_t ligne, std::int32_t lignes) const {
  TRect r = RectangleCellules(ligne, 0, 1, lignes);
  r.Left = Rect.Left, r.Right = Rect.Right;
  return r;
}

std::string NomDocumentImp(std::string_view nom) {
  std::string t = RognerImp(nom);
  if (t.empty()) TraduireCle("ImpressionMecanismeDocumentSansNom", t);
  std::string ascii = platform::Utf16VersPageDeCode(platform::VersUtf16(t), 20127).value_or(std::string());
  // Filtered after the conversion, so that a refused character it might produce is removed as
  // well.
  std::erase_if(ascii, [](char c) { return std::string_view("\"*,/:<>?\\|~").find(c) != std::string_view::npos; });
  return ascii;
}

void TListeDocuments::Vider() {
  documents_.clear();
  PremierePage = DernierePage = 0;
}

void TListeDocuments::AjouterDocument(std::string_view nom) {
  PremierePage = 1;
  documents_.push_back({.Nom = NomDocumentImp(nom)});
}

void TListeDocuments::AjouterPage(std::int32_t page) {
  // Negative pages are dropped before the cast to unsigned, which would turn them into huge
  // numbers.
  if (documents_.empty() || page < 0) return;
  auto& pages = documents_.back().Pages;
  const auto p = static_cast<std::uint32_t>(page);
  if (!pages.Contient(p)) (void)pages.Inserer(p);
  DernierePage = page;
}

std::int32_t TListeDocuments::NombrePagesTotal() const {
  std::int32_t n = 0;
  // Pages are counted per document: page 1 present in two documents counts twice.
  for (const auto& d : documents_) n += static_cast<std::int32_t>(d.Pages.Nombre());
  return n;
}

std::int32_t TListeDocuments::NombrePagesDocumentCourant() const {
  return documents_.empty() ? 0 : static_cast<std::int32_t>(documents_.back().Pages.Nombre());
}

}  // namespace brevanor
