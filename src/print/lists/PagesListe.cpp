/*
 * Lays rows out on pages of R rows and measures texts for them. The page position is never stored:
 * it follows from the number of rows modulo R, so blank rows and repeated titles must be added as
 * rows too. A caller can ask GarderEnsemble for room before adding a block, then close it with
 * FinirBloc. TMesureListe prepares the report's measuring page for as long as it lives.
 */
#include "print/lists/PagesListe.h"

#include <algorithm>
#include <cmath>

#include "print/framework/ImpressionDessin.h"
#include "print/framework/ListeRessourcesImpression.h"

namespace brevanor {

// R of at least 1 also keeps the modulo operations from dividing by zero.
TPagesListe::TPagesListe(std::int32_t lignesParPage, std::int32_t sorteBlanche)
    : R(std::max(lignesParPage, 1)), SorteBlanche(sorteBlanche) {}

TLigneListeRessource& TPagesListe::Ajouter() {
  // The row is added before it is numbered, so numbers start at 1: with R = 10, rows 1, 11 and 21
  // open a page. The returned reference holds only until the next row is added, which may move the
  // vector.
  TLigneListeRessource& l = Lignes.emplace_back();
  l.Numero = Nombre();
  l.PremiereDePage = (l.Numero - 1) % R == 0;
  return l;
}

bool TPagesListe::Deborde(std::int32_t n) const {
  const std::int32_t c = Nombre();
  if (c == 0) return false;
  // An exact fit counts: with R = 10 and 7 rows, n = 3 gives true, whereas GarderEnsemble(3) finds
  // enough room.
  return c % R == 0 || n + c % R >= R;
}

void TPagesListe::FinirBloc() {
  if (!Lignes.empty()) Lignes.back().FinDeBloc = true;
}

std::string TPagesListe::TitreSuite(std::string_view titre, std::uint16_t n) {
  static constexpr std::string_view suite = "  (suite)";
  // The suffix takes 9 characters: n = 30 leaves 21 for the title, and n of 9 or less leaves 0
  // instead of wrapping around.
  const auto place = static_cast<std::uint16_t>(n > suite.size() ? n - suite.size() : 0);
  return CouperTexteListe(titre, place) + std::string(suite);
}

void TPagesListe::AjouterBlanches(std::int32_t n) {
  if (EnHautDePage()) return;
  // The count is fixed before the loop, because Restantes changes with each row added.
  for (std::int32_t k = std::min(n, Restantes()); k > 0; --k) {
    TLigneListeRessource& l = Ajouter();
    l.Sorte = SorteBlanche;
    l.Etendue = 0;
  }
}

void TPagesListe::CompleterPage() {
  if (!EnHautDePage()) AjouterBlanches(Restantes());
}

bool TPagesListe::GarderEnsemble(std::int32_t n) {
  // Nothing is completed at the top of a page, even for a block longer than R, which would only
  // gain a blank page before it.
  if (Restantes() >= n || EnHautDePage()) return false;
  CompleterPage();
  // Called once the page is complete, so the repeated titles open the new one.
  if (TitresSuite) TitresSuite(*this);
  return true;
}

TMesureListe::TMesureListe(TRapportOldListeZOK& rapport) : Rapport(rapport) { Rapport.PreparerMesure(); }

TMesureListe::~TMesureListe() { Rapport.LibererMesure(); }

namespace {

// The measuring page's font bold while measuring, given back after.
struct TGrasMesure {
  // Bold is only ever added: a font that is already bold stays so when gras is false.
  TGrasMesure(TCanevasImp& c, bool gras) : C(c), Avant(c.Police.Gras) { C.Police.Gras = Avant || gras; }
  ~TGrasMesure() { C.Police.Gras = Avant; }
  TCanevasImp& C;
  bool Avant;
};

}  // namespace

std::int32_t TMesureListe::Largeur(std::string_view texte, bool gras) const {
  TCanevasImp* c = Rapport.CanvasMesure();
  const TConvertisseurUnitesImp* u = Rapport.ConvertisseurMesure();
  if (c == nullptr || u == nullptr) return 0;
  TGrasMesure g(*c, gras);
  // A tenth of a millimetre is a hundredth of a centimetre, so no further conversion is needed.
  return static_cast<std::int32_t>(std::floor(u->PixelsXEnDixiemesMm(c->LargeurTexte(texte))));
}

std::int32_t TMesureListe::Lignes(std::string_view texte, double largeurCm, bool gras) const {
  return static_cast<std::int32_t>(Decouper(texte, largeurCm, gras).size());
}

std::vector<std::string> TMesureListe::Decouper(std::string_view texte, double largeurCm, bool gras) const {
  TCanevasImp* c = Rapport.CanvasMesure();
  const TConvertisseurUnitesImp* u = Rapport.ConvertisseurMesure();
  // Lignes therefore counts 1 without a measuring page, while Largeur gives 0.
  if (c == nullptr || u == nullptr) return {std::string(texte)};
  TGrasMesure g(*c, gras);
  std::vector<std::string> lignes;
  (void)TDessinImp::DecouperLignes(*c, texte, &lignes, " ", u->CentimetresEnPixelsX(largeurCm));
  return lignes;
}

std::vector<TRessourceImp> RessourcesClassesEtParties(ISourcesRessourcesImp& sources, std::int32_t choix) {
  TTableRessourcesImp table(16);
  TListeRessourcesImp::RemplirTable(sources, ChoixListeImpClasses, static_cast<std::uint8_t>(choix), &table);
  std::vector<TRessourceImp> r;
  for (std::int32_t i = 0; i < table.Nombre(); ++i) r.emplace_back(table.GetNumero(i), table.GetGenre(i));
  return r;
}

std::array<std::uint32_t, 3> ComptesClassesEtParties(ISourcesRessourcesImp& sources) {
  TNombresParChoix n;
  TListeRessourcesImp::CompterRessources(sources, ChoixListeImpClasses, true, n);
  std::array<std::uint32_t, 3> comptes{};
  for (std::size_t i = 0; i < 3; ++i) comptes[i] = static_cast<std::uint32_t>(std::max(TotalRessources(n[i]), 0));
  return comptes;
}

std::array<std::string, 3> DetailsClassesEtParties(ISourcesRessourcesImp& sources) {
  TNombresParChoix n;
  TListeRessourcesImp::CompterRessources(sources, ChoixListeImpClasses, true, n);
  std::array<std::string, 3> details;
  for (std::uint8_t i = 0; i < 3; ++i)
    TListeRessourcesImp::TexteDetail(n, i, details[i], "   ", ChoixListeImpClasses);
  return details;
}

}  // namespace brevanor
