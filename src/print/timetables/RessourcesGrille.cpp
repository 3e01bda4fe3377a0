/*
 * Finds the resources whose courses go into one printed grid, and the number of grids across and
 * down a page. Resources are gathered as pairs in data kinds, then converted back to print kinds
 * as they enter the caller's table. The report's typed getters build on one another from the first
 * printable, so a missing printable or a wrong class stops at the first test or checked cast. The
 * weekly report changes only the page layout and leaves the cases it can't decide to the base
 * report.
 */
#include "print/timetables/RessourcesGrille.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/Traduire.h"
#include "model/orders/Genres.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "print/timetables/ImprimableGrilleProgramme.h"
#include "print/timetables/OptionsGrilleProgramme.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TRapportGrilleZOK, TRapport)
BV_DEFINIR_CLASSE(TRapportGrilleEmploi, TRapportGrilleZOK)

namespace {

// Takes a pointer so that null and an object of another class end alike: dynamic_cast gives null
// for both, and both throw.
template <class T, class S>
T& grilleCast(S* s) {
  auto* t = dynamic_cast<T*>(s);
  if (t == nullptr) throw platform::EConversionInvalide();
  return *t;
}

}  // namespace

TImprimableGrilleZOK& TRapportGrilleZOK::GetImprimableGrille(const TRapport& rapport) {
  return grilleCast<TImprimableGrilleZOK>(rapport.NombreImprimables() > 0 ? rapport.GetImprimable(0) : nullptr);
}
TOptionsImprimable& TRapportGrilleZOK::GetOptions(const TRapport& rapport) {
  // Tested here because the printable is dereferenced at once, with no cast in between to catch
  // its absence.
  if (rapport.NombreImprimables() == 0) throw platform::EConversionInvalide();
  return rapport.GetImprimable(0)->Options();
}
TOptionsImprimableGrille& TRapportGrilleZOK::GetOptionsGrille(const TRapport& rapport) {
  return grilleCast<TOptionsImprimableGrille>(&GetOptions(rapport));
}
TOptionsImprimableGrilleZOK& TRapportGrilleZOK::GetOptionsGrilleZOK(const TRapport& rapport) {
  return grilleCast<TOptionsImprimableGrilleZOK>(&GetOptions(rapport));
}
TRenduGrille& TRapportGrilleZOK::GetRenduGrille(const TRapport& rapport) { return *GetOptionsGrille(rapport).RenduGrille; }
TSourcesGrilles& TRapportGrilleZOK::GetSourcesGrilles(const TRapport& rapport) {
  TImprimableGrilleZOK& i = GetImprimableGrille(rapport);
  if (!i.Sources) throw platform::EConversionInvalide();
  return *i.Sources;
}
void TRapportGrilleZOK::AppliquerPolices(const TRapport& rapport) { GetImprimableGrille(rapport).AppliquerPolices(); }

TNetGenre* TableDuGenreImp(TNetBase* base, std::uint8_t genreImp) {
  // Indexed by the print kind's value, so the order matters: 0 gives PROFESSEUR, 5 gives ELEVE,
  // and 6 or more ends in null.
  static constexpr std::string_view noms[] = {"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE", "ELEVE"};
  return genreImp < std::size(noms) ? TableDuGenre(base, noms[genreImp]) : nullptr;
}

void RessourcesDeLaGrille(TNetBase* base, std::uint32_t numero, std::uint8_t genreImp, std::uint8_t filtreCours,
                          TTableRessourcesImp& table) {
  // (data kind, number) pairs without duplicates, in the order found.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> paires;
  // The kind is part of the key, since a number alone doesn't tell a class from a part. The linear
  // search keeps the order of discovery.
  const auto ajouter = [&](std::uint8_t genre, std::uint32_t n) {
    if (std::ranges::find(paires, std::pair{genre, n}) == paires.end()) paires.emplace_back(genre, n);
  };
  const auto avec = [&](TypeOptionFiltreCours o) { return (filtreCours & BitImp(o)) != 0; };
  constexpr std::uint8_t genreClasse = 2, genrePartie = 3;
  switch (genreImp) {
    case ProfesseurImp:
    // The course filter plays no part for these two kinds.
    case SalleImp: ajouter(TConvertisseurGenre::GenreDeGenreImp(genreImp), numero); break;
    case GroupeImp:
      ajouter(1, numero);
      if (avec(impAvecComposantePourGroupe))
        TRelationGroupeComposante::ParcourirComposantesGroupe(base, numero, [&](std::uint8_t genre, std::uint32_t c) {
          ajouter(genre, c);
          return 0u;
        });
      break;
    case ClasseImp:
      if (avec(impAvecClassePourClasse)) ajouter(genreClasse, numero);
      if (avec(impAvecPartiePourClasse))
        for (std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(base, numero)) ajouter(genrePartie, p);
      break;
    case PartieImp:
      ajouter(genrePartie, numero);
      if (avec(impAvecPartiePourPartie))
        for (std::uint32_t p : TAccesPartiesDeClasse::PartiesLiees(base, numero)) ajouter(genrePartie, p);
      // Class 0 means that the part has none, and nothing is added.
      if (avec(impAvecClassePourPartie))
        if (const std::uint32_t c = TAccesPartiesDeClasse::GetClasse(base, numero); c != 0) ajouter(genreClasse, c);
      break;
    case EleveImp:
      // The student's own number is not added and the filter is not read: his grid is made of his
      // class and parts.
      if (const std::uint32_t c = TRelationRessourceEleve::ClasseDEleve(base, numero); c != 0) ajouter(genreClasse, c);
      for (std::uint32_t p : TRelationRessourceEleve::PartiesDEleve(base, numero)) ajouter(genrePartie, p);
      break;
    default: break;
  }
  for (const auto& [genre, n] : paires) table.Ajouter(n, TConvertisseurGenre::GenreImpDeGenre(genre));
}

void TMessageGrille::AfficherOptionsIncompatibles(std::uint8_t suspendus, const TAfficherMessageImp& afficher) {
  if (suspendus == 0 || !afficher) return;
  static constexpr std::string_view cles[] = {"WinImpressionMsgOptionsIncompatiblesSuspendRenvoisSsGrille",
                                              "WinImpressionMsgOptionsIncompatiblesSuspendGroupementParties",
                                              "WinImpressionMsgOptionsIncompatiblesSuspendGroupementCours"};
  std::string liste;
  // Bit i selects key i: a set of 5 (bits 0 and 2) lists the first and third texts, with a newline
  // between them and none at the end.
  for (std::size_t i = 0; i < std::size(cles); ++i) {
    if ((suspendus & (1u << i)) == 0) continue;
    if (!liste.empty()) liste += "\n";
    liste += "  - " + TraduireOuCle(cles[i]);
  }
  afficher(TraduireOuCle("WinImpressionMsgOptionsIncompatiblesCorps1") + "\n" + liste,
           TraduireOuCle("WinImpressionMsgOptionsIncompatiblesTitre"));
}

TTailleImp DispositionGrillesEmploi(std::int32_t n, std::int32_t x, std::int32_t y, const TRapport& rapport,
                                    bool paysage) {
  // X and Y are only compared, not used as counts: 3 grids with X = 1 and Y = 2 give 1 column and
  // 3 rows; with X = Y = 2 they give 3 columns and 1 row.
  const bool enColonne = y > x;
  const auto selon = [&](std::int32_t colonnes, std::int32_t lignes) {
    return enColonne ? TTailleImp{colonnes, lignes} : TTailleImp{lignes, colonnes};
  };
  if (n <= 1) return {1, 1};
  switch (n) {
    case 2: return selon(1, 2);
    case 3: return selon(1, 3);
    case 4: return {2, 2};
    case 5:
    case 6: return selon(2, 3);
    // The qualified name bypasses virtual dispatch. TRapportGrilleEmploi::CalculerDisposition
    // calls this function, so a plain call on such a report would recurse without end.
    default: return rapport.TRapport::CalculerDisposition(n, paysage);
  }
}

TTailleImp TRapportGrilleEmploi::CalculerDisposition(std::int32_t n, bool paysage) const {
  const TImprimable* imprimable = NombreImprimables() > 0 ? GetImprimable(0) : nullptr;
  // Null covers both a report without printable and options that don't implement the interface, so
  // one test below serves the two.
  const auto* d = imprimable != nullptr ? dynamic_cast<const IDispositionGrillesEmploi*>(&imprimable->Options()) : nullptr;
  if (d == nullptr) return TRapport::CalculerDisposition(n, paysage);
  return DispositionGrillesEmploi(n, d->NombreGrilleX(), d->NombreGrilleY(), *this, paysage);
}

}  // namespace brevanor
