#pragma once
// The class list print: its dialog, its printed columns (the texts of the on-screen class
// list, the statistics as integer counts), the rows of classes with their parts under them
// (a part's statistics as "+n" increments, its class-only columns empty), the name cell (bold
// for a class whose parts are hidden, a partition mark before a part's name), the crossed mark
// of a part and the occupation rate in red above 100 %, and the headcount columns that print
// by whether computed headcounts exist.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/lists/ListesSourcesImp.h"
#include "ui/resources/models/ColonnesClasses.h"

namespace brevanor {

// What the class rows are read with.
struct TLigneColonnesClassesImp {
  TLigneValeurClasse Valeur;
  // The class display lists the parts; the partition selected in the program.
  bool PartiesAffichees = false;
  std::uint32_t PartitionCourante = 0;
  // The class's calendar takes part in the selected period.
  bool DansPeriode = true;
};

inline constexpr std::size_t NombreColonnesListeClasses = 24;
extern const std::array<TColonneListeRessource<TLigneColonnesClassesImp>, NombreColonnesListeClasses>
    ColonnesListeClasses;
extern const TDeclarationListeRessource DeclarationListeClasses;

// The values of a class row.
enum : std::size_t {
  ValeurClasseGenre,      // 2 class, 3 part
  ValeurClasseGras,       // a class whose parts the display hides
  ValeurClasseMarque,     // a part's partition mark: 0 none, else its colour
  ValeurClasseCroisee,    // a part left out of teaching
  ValeurClasseTauxRouge,  // the rate is above 100
  NombreValeursClasse
};

// What decides the columns and rows of a run.
struct TOptionsListeClassesImp {
  bool EffectifsCalcules = false;  // the base's students and the school-life switch are on
  bool PartiesAffichees = false;
  std::uint32_t PartitionCourante = 0;
  bool PlusieursEtablissements = false;
  std::string JeuFamilles;  // the family set chosen for the class display (empty: none)
};

// The options as the program gives them: computed headcounts by the base's student setting and
// the school-life switch, the class display's parts and the selected partition.
TOptionsListeClassesImp OptionsListeClassesProgramme(TNetBase* base, const TEtatProgrammeListesImp& etat,
                                                     bool plusieursEtablissements, std::string jeuFamilles);

// Whether a class column prints: the plain headcount without computed headcounts, the entered
// and computed ones only with them, the establishment only with several establishments.
bool ColonneClasseImprimee(const TOptionsListeClassesImp& options, std::string_view identifiant);

// The occupation rate as printed: the number and "%", "XXX" when it cannot be computed.
std::string TexteTauxClasse(std::int64_t taux);

// One row per class or part of the entries (kind 2 or 3), in order.
std::vector<TLigneListeRessource> LignesListeClasses(TNetBase* base, IServicesListeClasses* services,
                                                     const TOptionsListeClassesImp& options,
                                                     const std::vector<TEntreeRessourceImp>& entrees);

// The printable of the class list (owned by the report).
TImprimableListeRessources& CreerImprimableListeClasses(TRapport& rapport, IListeParametrable& liste,
                                                        ICatalogueColonnes& catalogue, std::uint8_t mode,
                                                        const TOptionsListeClassesImp& options);

// The caption of the entered and computed headcounts when neither of the catalogue's fits: the
// long one too wide and the short one, shortened, wider than the cell less 4.5 "i".
std::optional<std::string> TitreEffectifClasse(std::string_view identifiant, const TLigneCatalogueColonne& ligne,
                                               std::int32_t largeur, TCanevasImp& c);

// The half-board column offered and chosen exactly when the school has half-board.
void PreparerColonnesListeClasses(ICatalogueColonnes& catalogue, std::uint8_t mode, bool demiPension);

class TContenuListeClassesImp : public TContenuListeSourcesImp {
 public:
  TContenuListeClassesImp(TNetBase* base, ISourcesRessourcesImp& sources, IServicesListeClasses* services,
                          TOptionsListeClassesImp options, bool demiPension)
      : TContenuListeSourcesImp(sources, ChoixListeImpClasses), Base(base), Services(services),
        Options(std::move(options)), DemiPension(demiPension) {}
  void PreparerColonnes(ICatalogueColonnes& catalogue, std::uint8_t mode, bool) override {
    PreparerColonnesListeClasses(catalogue, mode, DemiPension);
  }
  TImprimableListeRessources& CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                              ICatalogueColonnes& catalogue, std::uint8_t mode) override {
    return CreerImprimableListeClasses(rapport, liste, catalogue, mode, Options);
  }
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override {
    return LignesListeClasses(Base, Services, Options, Entrees(choix));
  }

 private:
  TNetBase* Base;
  IServicesListeClasses* Services;
  TOptionsListeClassesImp Options;
  bool DemiPension;
};

}  // namespace brevanor
