#pragma once
// The errors of an XML export: the error value of one failed check, the exception every
// check raises (one subclass per unit, so that a caller can tell who raised), the list of a
// whole export's errors by level, and the export's tracer.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objects/Trace.h"
#include "core/services/Resultat.h"

namespace brevanor {

struct IFenetrePatienceImport;

// The text of an error whose failing value is not known.
inline constexpr const char* TexteSansInfo = "pas d'info";

// One export error: the article's class, what failed, the article's number (the number of
// the source record) and the failing field or a special code.
class TErreurExportXML : public TErreur {
  BV_CLASSE(TErreurExportXML)

 public:
  TErreurExportXML() = default;
  TErreurExportXML(std::string nomClasse, std::int32_t numeroArticle, std::int32_t numeroChamp, std::string texte)
      : TErreur(texte),
        NomClasse(std::move(nomClasse)),
        Texte(std::move(texte)),
        NumeroArticle(numeroArticle),
        NumeroChamp(numeroChamp) {}

  std::string NomClasse;
  std::string Texte;
  std::int32_t NumeroArticle = 0;
  std::int32_t NumeroChamp = 0;
};

// The exception of an export's checks. When it carries errors, they are its content in
// place of its four values; it owns them (shared between the copies the raise makes).
class TExceptionExportXML : public std::runtime_error {
 public:
  explicit TExceptionExportXML(const std::string& message) : std::runtime_error(message) {}
  TExceptionExportXML(const std::string& message, std::string nomClasse, std::string texte,
                      std::int32_t numeroArticle, std::int32_t numeroChamp)
      : std::runtime_error(message) {
    Definir(std::move(nomClasse), std::move(texte), numeroArticle, numeroChamp);
  }

  void Definir(std::string nomClasse, std::string texte, std::int32_t numeroArticle, std::int32_t numeroChamp) {
    NomClasse = std::move(nomClasse);
    Texte = std::move(texte);
    NumeroArticle = numeroArticle;
    NumeroChamp = numeroChamp;
  }
  // Takes the error (not nil) into the exception's own list.
  void AjouterErreur(TErreurExportXML* erreur);
  // The errors carried; nil when it carries none.
  const std::vector<TErreurExportXML*>* Erreurs() const { return ListeErreurs.get(); }

  std::string NomClasse;
  std::string Texte;
  std::int32_t NumeroArticle = 0;
  std::int32_t NumeroChamp = 0;

 private:
  struct TLiberateur {
    void operator()(std::vector<TErreurExportXML*>* liste) const;
  };
  std::shared_ptr<std::vector<TErreurExportXML*>> ListeErreurs;
};

#define BV_EXCEPTION_EXPORT_XML(E)                 \
  class E : public ::brevanor::TExceptionExportXML { \
   public:                                          \
    using TExceptionExportXML::TExceptionExportXML; \
  };

BV_EXCEPTION_EXPORT_XML(ExceptionObjetExportableXML)

// The XML writer's own failure; it carries no values.
class ExceptionFormatterExportXML : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The levels of the error list.
inline constexpr std::uint32_t NiveauErreur = 0;
inline constexpr std::uint32_t NiveauAvertissement = 1;

// The errors of an export by level (masked to 7 bits), several per level, in the order they
// came within a level. The export's list owns its errors; an article's list does not, its
// errors being moved into the export's list.
class TListeErreursExportXML {
 public:
  explicit TListeErreursExportXML(bool possede) : Possede(possede) {}
  ~TListeErreursExportXML();
  TListeErreursExportXML(const TListeErreursExportXML&) = delete;
  TListeErreursExportXML& operator=(const TListeErreursExportXML&) = delete;

  void AjouterErreur(std::uint32_t niveau, TErreurExportXML* erreur);
  // The exception's errors when it carries some (copied: the exception keeps its own), else
  // one error made from its four values.
  void AjouterErreursException(std::uint32_t niveau, const TExceptionExportXML& exception);
  // Moves every entry of the other list here, under its own level; the other list is left
  // empty. When the other list owned them, this list takes them over.
  void Fusionner(TListeErreursExportXML& autre);
  // The errors of one level in their order; nil when the level has none.
  std::optional<std::vector<TErreurExportXML*>> ErreursDuNiveau(std::uint32_t niveau) const;
  // Every error, levels ascending; nil when the list is empty.
  std::optional<std::vector<TErreurExportXML*>> ToutesLesErreurs() const;
  bool EstVide() const { return Erreurs.empty(); }
  bool GetPossede() const { return Possede; }

 private:
  bool Possede;
  std::multimap<std::uint32_t, TErreurExportXML*> Erreurs;
};

// The trace of an export: inactive at creation; echoes chosen lines in the waiting window.
class TTraceurDbXML : public TCustomTraceur {
  BV_CLASSE(TTraceurDbXML)

 public:
  explicit TTraceurDbXML(IFenetrePatienceImport* patience = nullptr);

  // Level 0 plain, 1 "WARNING : ", 2 "ERREUR : ".
  void Tracer(std::int32_t niveau, const std::string& texte, bool echo);
  // A status below 64 (no trace bit) is ignored; bit 4 traces an error, else bit 8 a
  // warning, else a plain line; bit 128 echoes.
  void TracerStatut(TErreurStatut* statut);
  const std::string& DernierEcho() const { return Dernier; }

 private:
  std::string Dernier;
  IFenetrePatienceImport* Patience;
};

}  // namespace brevanor
