#pragma once
// The student list print: its dialog, its printed columns (the texts of the student list), the
// name in red for a student of no class, the family caption, and the title's complement naming
// the student display's filter (for the run only).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/lists/ListesSourcesImp.h"
#include "ui/resources/models/ListeElevesRessources.h"

namespace brevanor {

struct TLigneColonnesElevesImp {
  TNetBase* Base = nullptr;
  TTextesEleves* Textes = nullptr;
  std::uint32_t Eleve = 0;
};

inline constexpr std::size_t NombreColonnesListeEleves = 14;
extern const std::array<TColonneListeRessource<TLigneColonnesElevesImp>, NombreColonnesListeEleves> ColonnesListeEleves;
extern const TDeclarationListeRessource DeclarationListeEleves;

// The student display's filter as the title names it: the genre (1 classes, 2 groups, 3
// levels) and the choice (0 all: nothing, 1 with, 2 without, 3 and more one resource, named).
std::string TexteFiltreElevesImp(const TFiltreEleves& filtre, const std::string& nomRessource);

// One row per existing student, in order.
std::vector<TLigneListeRessource> LignesListeEleves(TNetBase* base, IServicesListeElevesRessources* services,
                                                    const std::vector<std::uint32_t>& eleves);

TImprimableListeRessources& CreerImprimableListeEleves(TRapport& rapport, IListeParametrable& liste,
                                                       ICatalogueColonnes& catalogue, std::uint8_t mode,
                                                       const std::string& jeuFamilles);

class TContenuListeElevesImp : public TContenuListeSourcesImp {
 public:
  // The filter of the student display and the name of its resource (choices of 3 and more).
  TContenuListeElevesImp(TNetBase* base, ISourcesRessourcesImp& sources, IServicesListeElevesRessources* services,
                         TFiltreEleves filtre, std::string nomRessourceFiltre)
      : TContenuListeSourcesImp(sources, ChoixListeImpEleves), Base(base), Services(services), Filtre(filtre),
        NomRessourceFiltre(std::move(nomRessourceFiltre)) {}
  void PreparerColonnes(ICatalogueColonnes&, std::uint8_t, bool) override {}
  TImprimableListeRessources& CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                              ICatalogueColonnes& catalogue, std::uint8_t mode) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  std::array<std::string, 3> TextesDetail() override { return {}; }
  std::optional<std::string> ComplementTitre() override { return TexteFiltreElevesImp(Filtre, NomRessourceFiltre); }

 private:
  TNetBase* Base;
  IServicesListeElevesRessources* Services;
  TFiltreEleves Filtre;
  std::string NomRessourceFiltre;
};

}  // namespace brevanor
