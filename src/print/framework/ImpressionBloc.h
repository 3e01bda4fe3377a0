#pragma once
// The block a printable draws an element into, the column sets laid on it, the documents of
// a run and the print exceptions.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "containers/VecteurTrie.h"
#include "core/objects/Classe.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TCanevasImp;

struct TPointImp {
  std::int32_t X = 0, Y = 0;
  bool operator==(const TPointImp&) const = default;
};
struct TTailleImp {
  std::int32_t Largeur = 0, Hauteur = 0;
  bool operator==(const TTailleImp&) const = default;
};

// ---- Print exceptions

class EExceptionImpression : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The user stopped the run.
class EExceptionImpressionInterruption : public EExceptionImpression {
 public:
  using EExceptionImpression::EExceptionImpression;
};
// An error shown to the user with its message.
class EExceptionImpressionAnnoncee : public EExceptionImpression {
 public:
  using EExceptionImpression::EExceptionImpression;
};
// A content that does not fit even a whole page; the message is the detail, possibly empty.
class EExceptionImpressionImpossibleEspace : public EExceptionImpressionAnnoncee {
 public:
  using EExceptionImpressionAnnoncee::EExceptionImpressionAnnoncee;
};
// A run that drew no block.
class EExceptionImpressionAucuneDonnee : public EExceptionImpressionAnnoncee {
 public:
  using EExceptionImpressionAnnoncee::EExceptionImpressionAnnoncee;
};
// Bad data met while drawing one element: the element is skipped.
class EExceptionImpressionErreur : public EExceptionImpressionAnnoncee {
 public:
  using EExceptionImpressionAnnoncee::EExceptionImpressionAnnoncee;
};
// A printable abandons silently (not a print exception: the caller re-raises it).
class EAbortImpression : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ---- Columns and block

class TColonnesImprimable : public TObject {
  BV_CLASSE(TColonnesImprimable)

 public:
  std::int32_t LargeurDisponible = 0;
  virtual std::int32_t NombreColonnes() const = 0;
  // The left offset of column n from the block's left edge.
  virtual std::int32_t PositionColonne(std::int32_t n) const = 0;
  virtual std::int32_t LargeurColonne(std::int32_t n) const = 0;
  virtual void SetLargeurDisponible(std::int32_t largeur) { LargeurDisponible = largeur; }
};

class TBlocImpression : public TObject {
  BV_CLASSE(TBlocImpression)

 public:
  TCanevasImp* Canevas = nullptr;  // not owned
  TRect Rect;
  std::int32_t Largeur = 0, Hauteur = 0;
  std::int32_t HauteurReservee = 0;
  std::int32_t HauteurLigne = 0;
  std::int32_t NombreLignes = 0;
  std::int32_t HauteurUtilisee = 0;
  TColonnesImprimable* Colonnes = nullptr;  // not owned

  void Initialiser(TCanevasImp* canevas, const TRect& r);
  void Vider();
  void SetColonnes(TColonnesImprimable* colonnes);
  // -1: the free height.
  void SetHauteurLigne(std::int32_t h);
  void RepartirLignes(std::int32_t n);
  std::int32_t HauteurLibre() const { return Hauteur - HauteurReservee - HauteurUtilisee; }
  std::int32_t NombreLignesRestantes() const;
  void AvancerLignes(std::int32_t n, bool compter);
  // The next line is the reserved strip at the bottom.
  void AllerAuPied();
  bool Contient(const TRect& r) const;
  std::int32_t BasUtilise() const { return Rect.Top + HauteurUtilisee; }
  // Raises EExceptionImpressionAnnoncee when the rectangle is not inside the block.
  void DessinerCadre(const TRect& r, std::uint8_t cotes);

  // Columns negative: to the block's right edge.
  TRect RectangleCellules(std::int32_t ligne, std::int32_t colonne, std::int32_t colonnes, std::int32_t lignes) const;
  TRect RectangleCellule(std::int32_t ligne, std::int32_t colonne) const { return RectangleCellules(ligne, colonne, 1, 1); }
  TRect RectanglePlage(std::int32_t premiereLigne, std::int32_t premiereColonne, std::int32_t derniereColonne,
                       std::int32_t derniereLigne) const;
  TRect RectangleLignes(std::int32_t ligne, std::int32_t lignes) const;
};

// ---- Documents of a run

class TListeDocuments {
 public:
  struct TDocument {
    std::string Nom;
    TVecteurTrie Pages{16};
  };
  std::int32_t PremierePage = 0, DernierePage = 0;

  void Vider();
  // The name trimmed (blank: the translation of "ImpressionMecanismeDocumentSansNom"), in
  // US-ASCII, without the characters " * , / : < > ? \ | ~.
  void AjouterDocument(std::string_view nom);
  // Into the last document, once.
  void AjouterPage(std::int32_t page);
  std::int32_t NombreDocuments() const { return static_cast<std::int32_t>(documents_.size()); }
  std::int32_t NombrePagesTotal() const;
  std::int32_t NombrePagesDocumentCourant() const;
  const std::string& GetNomDocument(std::int32_t i) const { return documents_.at(static_cast<std::size_t>(i)).Nom; }
  const TVecteurTrie& GetPages(std::int32_t i) const { return documents_.at(static_cast<std::size_t>(i)).Pages; }

 private:
  std::vector<TDocument> documents_;
};

// The name a document takes in US-ASCII without the refused characters.
std::string NomDocumentImp(std::string_view nom);

}  // namespace brevanor
