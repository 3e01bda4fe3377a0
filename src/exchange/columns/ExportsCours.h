#pragma once
// The column export of the courses: one line per course of the current extraction (a complex
// course one line per child), its resources taken on the weeks of a chosen period; the text
// of the resources of one genre of a course, which the exports to the administration product
// share; and the row of a course line, built once and written by each of these kinds.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "exchange/columns/ExportsRessources.h"

namespace brevanor {

// ---- The resources of a course ---------------------------------------------------------

// The text of the resources of one genre (0 teachers, 2 groups, classes and class parts, 4
// rooms) of the course whose relation meets the weeks, each named by AjouterNomRessource and
// joined by the separator; the teachers and rooms in the order of the course's relations.
std::string TexteRessourcesCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint8_t options,
                                 std::string_view separateur, bool abreviation, const TypeDomaineHebdomadaire& semaines);

// The classes' text of a course from its groups, classes and class parts (ensembles[0],
// [1], [2]: record numbers, each set in name order): the groups, then the classes none of
// these groups holds, then the class parts none of them holds, joined by the separator.
void AjouterRessourcesDeClasse(TNetBase* base, const std::array<std::vector<std::uint32_t>, 3>& ensembles,
                               std::string& texte, std::uint8_t options, bool abreviation, std::string_view separateur);

// ---- A course line ---------------------------------------------------------------------

// The text cut to that many characters.
std::string CouperTexteExport(std::string texte, std::size_t longueur);

// The row of one line of a course, its texts cut to their places (3,000 characters for the
// teachers and the classes, 255 for the others).
struct TLigneExportCours {
  std::int32_t Rang = 0;
  std::string Duree, Periode, Professeur, Abreviation, CodeMatiere, LibelleMatiere, Classe, Salle, Discipline,
      Alternance, Modalite, CoEnseignement, Ponderation, Repartition, Jour, Heure, Type, Semaines;
  std::int32_t SousNumero = 0;
};

// The texts of a course's line that do not depend on its teacher: duration, frequency,
// subject label and code, classes and rooms on the weeks, discipline, alternation, modality,
// co-teaching, weighting, day and hour; the teachers' text and abbreviation are left empty.
TLigneExportCours LigneDeCours(TNetBase* base, std::uint32_t cours, std::uint8_t options, std::string_view separateur,
                               const TypeDomaineHebdomadaire& semaines);

// The courses a walk writes: the normal teaching courses in the domain and extracted, in the
// order of their sort values; a simple course stands for itself, a father for each of its
// children in turn, a child met on its own is written under its father.
void PourChaqueCoursExtrait(TNetBase* base, const std::function<void(std::uint32_t cours)>& ligne);

// The weeks of a period; the whole year when the period does not exist.
TypeDomaineHebdomadaire SemainesDePeriode(TNetBase* base, std::uint32_t periode);

// ---- The kind --------------------------------------------------------------------------

class TExportEnColonnesCours : public TExportEnColonnesDeclare<TExportEnColonnesCours> {
 public:
  TExportEnColonnesCours(TNetBase* base, TServicesExportRessources* services = nullptr,
                         const TProprietes* options = nullptr);
  static std::span<const TColonneExport<TExportEnColonnesCours>> Colonnes();
  // "NOMSCOMPLETS" (false), "SEPARATEURRESSOURCE" ("+"), "NUMEROPERIODE" (the whole year).
  void DeclarerOptions();
  // The rows of every line, built with the courses' domain switched to the chosen period;
  // the domain comes back to the base's current period before it returns, also on an
  // exception.
  void Debut() override;
  void Fin() override;
  bool Suivant(TExport& exportation) override;
  void Titre(std::string& texte) override;
  void NomFichierParDefaut(std::string& texte) override { texte = "EXP_CRS"; }

  // The row of the current course appended to the rows.
  void AjouterLigneCours(std::uint32_t cours);

  TLigneExportCours Ligne;  // the row being written
  TypeDomaineHebdomadaire Semaines;

 private:
  std::vector<TLigneExportCours> lignes_;
  std::size_t suivante_ = 0;
};

}  // namespace brevanor
