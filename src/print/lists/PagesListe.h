#pragma once
// The page arithmetic of the list prints that lay their own rows out on pages of R rows (the
// rows per page of the run's trial layout): the rows left on the page, the page completed
// with blank rows, a few blank rows that never open a page nor pass its end, n rows kept
// together on one page, and the title rows repeated, continued, at the top of the next page.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/lists/ListesRessources.h"

namespace brevanor {

class TPagesListe {
 public:
  // R below 1 counts as 1; blank rows take the kind given.
  explicit TPagesListe(std::int32_t lignesParPage, std::int32_t sorteBlanche = 0);

  std::int32_t LignesParPage() const { return R; }
  std::int32_t Nombre() const { return static_cast<std::int32_t>(Lignes.size()); }
  // The line the next row takes on its page (1 .. R) and the rows left on that page (R at
  // the top of a page).
  std::int32_t LigneSuivante() const { return Nombre() % R + 1; }
  std::int32_t Restantes() const { return R - Nombre() % R; }
  bool EnHautDePage() const { return Nombre() % R == 0; }

  // A new row, numbered, marked when it opens a page.
  TLigneListeRessource& Ajouter();
  // Whether n more lines would fill the rest of the page exactly or overflow it (a full page
  // counts; never before the first row).
  bool Deborde(std::int32_t n) const;
  // The last row closes its block (none: nothing).
  void FinirBloc();
  // n blank rows, none at the top of a page and never past its end.
  void AjouterBlanches(std::int32_t n);
  // Blank rows until the number of rows is a multiple of R.
  void CompleterPage();
  // The next n rows kept on one page: when fewer are left the page is completed and the title
  // rows repeated, continued; whether a page was begun.
  bool GarderEnsemble(std::int32_t n);
  // The title rows repeated at the top of a page a block continues on (none: nothing).
  std::function<void(TPagesListe& pages)> TitresSuite;

  std::vector<TLigneListeRessource> Lignes;

  // A heading repeated on the page its block continues on: the text cut so that it ends in
  // "  (suite)" within n characters.
  static std::string TitreSuite(std::string_view titre, std::uint16_t n);

 private:
  std::int32_t R;
  std::int32_t SorteBlanche;
};

// A display or dialog a print borrows (Garder keeps its state, Rendre gives it back), given
// back on every exit.
template <class D>
class TPorteeEmprunt {
 public:
  explicit TPorteeEmprunt(D& d) : Emprunte(d) { Emprunte.Garder(); }
  ~TPorteeEmprunt() { Emprunte.Rendre(); }
  TPorteeEmprunt(const TPorteeEmprunt&) = delete;
  TPorteeEmprunt& operator=(const TPorteeEmprunt&) = delete;

 private:
  D& Emprunte;
};

class ISourcesRessourcesImp;

// Texts measured on the report's measuring page in its list font (bold when asked): widths in
// hundredths of a centimetre (rounded down), and the lines a text wraps to at its blanks in a
// width.
class TMesureListe {
 public:
  explicit TMesureListe(TRapportOldListeZOK& rapport);
  ~TMesureListe();
  TMesureListe(const TMesureListe&) = delete;
  TMesureListe& operator=(const TMesureListe&) = delete;
  std::int32_t Largeur(std::string_view texte, bool gras = false) const;
  std::int32_t Lignes(std::string_view texte, double largeurCm, bool gras = false) const;
  // The lines themselves (the whole text as one line without a measuring page).
  std::vector<std::string> Decouper(std::string_view texte, double largeurCm, bool gras = false) const;

 private:
  TRapportOldListeZOK& Rapport;
};

// The classes and class parts of a data choice (print list kind 3) in their order, the counts
// of the three choices (each the sum of its classes and parts) and their detail texts.
std::vector<TRessourceImp> RessourcesClassesEtParties(ISourcesRessourcesImp& sources, std::int32_t choix);
std::array<std::uint32_t, 3> ComptesClassesEtParties(ISourcesRessourcesImp& sources);
std::array<std::string, 3> DetailsClassesEtParties(ISourcesRessourcesImp& sources);

}  // namespace brevanor
