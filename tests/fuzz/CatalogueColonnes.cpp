// The stored rows of the column catalogue: the input cut into 132-byte rows, each decoded,
// stored in a catalogue and found again by its key; a decoded row encodes to a row that
// decodes to itself.
#include <cstdint>
#include <cstring>

#include "ui/kit/models/CatalogueColonnes.h"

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
  return 0;
}
