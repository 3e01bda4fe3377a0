// The 21 predefined colour sets; their names are resource strings.
#include "ui/kit/models/Couleurs.h"

#include "core/objects/Traduction.h"

namespace brevanor {

namespace {

// Each constant pairs a resource key with the French text of the name. The table further down
// points at these constants, so a new set needs one here before it can have a row. The key stays
// without accents even where the text has one, as with Givre and Givré.
constexpr TChaineDeRessource RS_Souris{"Couleurs_RS_Souris", "Souris"};
constexpr TChaineDeRessource RS_Ardoise{"Couleurs_RS_Ardoise", "Ardoise"};
constexpr TChaineDeRessource RS_Tomette{"Couleurs_RS_Tomette", "Tomette"};
constexpr TChaineDeRessource RS_Olive{"Couleurs_RS_Olive", "Olive"};
constexpr TChaineDeRessource RS_Caramel{"Couleurs_RS_Caramel", "Caramel"};
constexpr TChaineDeRessource RS_Iris{"Couleurs_RS_Iris", "Iris"};
constexpr TChaineDeRessource RS_Menthe{"Couleurs_RS_Menthe", "Menthe"};
constexpr TChaineDeRessource RS_Givre{"Couleurs_RS_Givre", "Givré"};
constexpr TChaineDeRessource RS_Violette{"Couleurs_RS_Violette", "Violette"};
constexpr TChaineDeRessource RS_Chocolat{"Couleurs_RS_Chocolat", "Chocolat"};
constexpr TChaineDeRessource RS_Noisette{"Couleurs_RS_Noisette", "Noisette"};
constexpr TChaineDeRessource RS_Amande{"Couleurs_RS_Amande", "Amande"};
constexpr TChaineDeRessource RS_Bonbon{"Couleurs_RS_Bonbon", "Bonbon"};
constexpr TChaineDeRessource RS_Mauve{"Couleurs_RS_Mauve", "Mauve"};
constexpr TChaineDeRessource RS_Bleuet{"Couleurs_RS_Bleuet", "Bleuet"};
constexpr TChaineDeRessource RS_Mandarine{"Couleurs_RS_Mandarine", "Mandarine"};
constexpr TChaineDeRessource RS_Prairie{"Couleurs_RS_Prairie", "Prairie"};
constexpr TChaineDeRessource RS_Fraise{"Couleurs_RS_Fraise", "Fraise"};
constexpr TChaineDeRessource RS_Chamois{"Couleurs_RS_Chamois", "Chamois"};
constexpr TChaineDeRessource RS_Banquise{"Couleurs_RS_Banquise", "Banquise"};
constexpr TChaineDeRessource RS_Azur{"Couleurs_RS_Azur", "Azur"};

// Nom points to one of the constants above, which live as long as the program. This lets the table
// be constexpr, and the name becomes text only when a set is asked for.
struct TJeuPredefini {
  const TChaineDeRessource* Nom;
  TColor Couleurs[7];
};

// A row's position is the number JeuCouleursPredefini takes: Souris is 0 and Azur 20. The array
// bound is fixed, so a row too many does not compile, while a missing one compiles and leaves a
// null Nom that would be dereferenced later. Saved XML parameters hold the colours and not the
// number, and they are matched exactly, so changing one value here makes sets saved with the old
// value unrecognised.
constexpr TJeuPredefini JeuxPredefinis[NombreJeuxCouleurs] = {
    {&RS_Souris, {0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D}},
    {&RS_Ardoise, {0xFFF0F1, 0xE5CFD1, 0xD6C3C5, 0xBBABAD, 0xA49395, 0x826B6D, 0x604F51}},
    {&RS_Tomette, {0xF2F4FF, 0xCED3F2, 0xB8BDE5, 0x8D96D9, 0x606BBF, 0x364199, 0x1D2773}},
    {&RS_Olive, {0xE5FFFE, 0xC2F2F1, 0x8DD9D6, 0x66CCC9, 0x3EB3AF, 0x1C8C89, 0x0A6663}},
    {&RS_Caramel, {0xF2F9FF, 0xCCE7FF, 0x8CC6FF, 0x66B2FF, 0x3D97F2, 0x1369BF, 0x004C99}},
    {&RS_Iris, {0xFFF4F2, 0xFADDD9, 0xF2BDB6, 0xF29D91, 0xCC7B70, 0xB35447, 0x8C362A}},
    {&RS_Menthe, {0xF5FFF2, 0xD5F2CE, 0xC1E5B8, 0xA5D998, 0x7ABF69, 0x50993D, 0x327322}},
    {&RS_Givre, {0xFFFCF2, 0xF2EACE, 0xE5DAAC, 0xD9C782, 0xBFAA56, 0x99842E, 0x736017}},
    {&RS_Violette, {0xFFF2FA, 0xF9D8EC, 0xE5B8D4, 0xE5A1CB, 0xCC70A9, 0xA64280, 0x80265D}},
    {&RS_Chocolat, {0xF2F8FF, 0xCEDFF2, 0xA1BDE5, 0x7FA4D7, 0x5682BF, 0x2E5B99, 0x173D73}},
    {&RS_Noisette, {0xE5F7FF, 0xC3DBE5, 0x8FBACC, 0x71AEC8, 0x4B8AA6, 0x1C617E, 0x014664}},
    {&RS_Amande, {0xF2FFFB, 0xCFE5DF, 0xAAD1C6, 0x8CCCB8, 0x63A692, 0x367D68, 0x11644B}},
    {&RS_Bonbon, {0xF9F2FF, 0xE0CEF2, 0xD7B2FB, 0xC893FB, 0xAB63F1, 0x852CDE, 0x6600CC}},
    {&RS_Mauve, {0xFFF2FF, 0xEFCDEF, 0xDFA1DE, 0xD683D5, 0xBF60BE, 0xA41FA1, 0x870285}},
    {&RS_Bleuet, {0xFFF6F2, 0xFCD5C6, 0xFCB89E, 0xFEA380, 0xFB7743, 0xFC4B05, 0x993B00}},
    {&RS_Mandarine, {0xEDF5FF, 0xC8DEFC, 0xA1C7FB, 0x80B6FE, 0x4392FD, 0x0266EE, 0x0044CC}},
    {&RS_Prairie, {0xE5FFE5, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901}},
    {&RS_Fraise, {0xF2F2FF, 0xDADAF2, 0xAAAAF2, 0x9999FA, 0x5555E7, 0x2525CC, 0x080899}},
    {&RS_Chamois, {0xEEFBFA, 0xD7EEED, 0xB2D7D6, 0x99CAC8, 0x7CB5B3, 0x619896, 0x517E7C}},
    {&RS_Banquise, {0xFFF7E5, 0xE2D4B6, 0xE3CFA3, 0xE2C17A, 0xE3B44F, 0xB18525, 0xB07902}},
    {&RS_Azur, {0xFFF2E6, 0xF3D8C2, 0xE6C1A1, 0xE6A873, 0xD4853F, 0xD37320, 0xD46300}},
};

}  // namespace

// Builds a new set from the row and returns it by value, so the caller may change its copy freely.
TJeuxCouleurs JeuCouleursPredefini(int numero) {
  // A number outside the table, such as -1 or 21, gives a default set instead of reading past the
  // rows.
  if (numero < 0 || numero >= NombreJeuxCouleurs) return {};
  const TJeuPredefini& j = JeuxPredefinis[numero];
  const TColor* c = j.Couleurs;
  // The seven colours are passed by position, so the columns of the table must stay in the order
  // in which TJeuxCouleurs takes them. The name's text is fetched at each call.
  return TJeuxCouleurs{c[0], c[1], c[2], c[3], c[4], c[5], c[6], TexteRessource(*j.Nom)};
}

}  // namespace brevanor
