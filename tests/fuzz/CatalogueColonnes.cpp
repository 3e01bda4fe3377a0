// The stored rows of the column catalogue: the input cut into 132-byte rows, each decoded,
// stored in a catalogue and found again by its key; a decoded row encodes to a row that
// decodes to itself. Then the input read as the list sort settings followed by the catalogue
// section of the display preferences over a filled catalogue: the reading never throws, keeps
// every setting, row and width within bounds, and what it leaves writes and reads back.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/Flux.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ReglagesListes.h"

namespace {

brevanor::TContexteCatalogue& CatalogueRempli() {
  static brevanor::TContexteCatalogue contexte = [] {
    brevanor::TContexteCatalogue c;
    brevanor::CreerCatalogueColonnes(c, true);
    return c;
  }();
  return contexte;
}

void LireSection(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  TContexteCatalogue& contexte = CatalogueRempli();
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(donnees, donnees + taille));
  TReglagesListes reglages;
  InitialiserReglagesListes(reglages);
  const bool complets = LireReglagesListes(reglages, &flux);
  if (complets != (taille >= NombreReglagesListesStockes)) __builtin_trap();
  for (const TDescriptionReglageListe& d : ReglagesListesStockes)
    if (reglages.*d.Champ > d.Maximum) __builtin_trap();
  platform::TFluxMemoire reglagesEcrits;
  if (!EcrireReglagesListes(reglages, &reglagesEcrits)) __builtin_trap();
  reglagesEcrits.FixerPosition(0);
  TReglagesListes relus;
  if (!LireReglagesListes(relus, &reglagesEcrits)) __builtin_trap();
  for (const TDescriptionReglageListe& d : ReglagesListesStockes)
    if (relus.*d.Champ != reglages.*d.Champ) __builtin_trap();
  LireCatalogueColonnes(contexte, &flux);
  if (contexte.Catalogue->Nombre() != 5952) __builtin_trap();
  for (std::uint32_t n : contexte.Catalogue->NumerosEnOrdre())
    for (std::int32_t l : contexte.Catalogue->Lire(n).Largeurs)
      if (l < 0 || l > 10000) __builtin_trap();
  platform::TFluxMemoire ecrit;
  if (!EcrireCatalogueColonnes(contexte, &ecrit)) __builtin_trap();
  ecrit.FixerPosition(0);
  if (!LireCatalogueColonnes(contexte, &ecrit)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  TCatalogueColonnesMemoire catalogue(64);
  for (std::size_t debut = 0; debut + TailleLigneCatalogue <= taille; debut += TailleLigneCatalogue) {
    TOctetsLigneCatalogue octets;
    std::memcpy(octets.data(), donnees + debut, TailleLigneCatalogue);
    const TLigneCatalogueColonne ligne = DecoderLigneCatalogue(octets);
    if (!(DecoderLigneCatalogue(EncoderLigneCatalogue(ligne)) == ligne)) __builtin_trap();
    if (LargeurCatalogueBornee(ligne.Largeurs[2]) < 0 || LargeurCatalogueBornee(ligne.Largeurs[2]) > 10000)
      __builtin_trap();
    if (catalogue.Ajouter(ligne)) {
      TLigneCatalogueColonne trouvee;
      if (!TrouverColonne(catalogue, ligne.Genre, ligne.NumeroListe, ligne.Identifiant, trouvee) &&
          ligne.Reserve == 0)
        __builtin_trap();
    }
  }
  LireSection(donnees, taille);
  return 0;
}
