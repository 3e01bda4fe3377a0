#include "print/lists/PagesListe.h"

#include <algorithm>
#include <cmath>

#include "print/framework/ImpressionDessin.h"
#include "print/framework/ListeRessourcesImpression.h"

namespace brevanor {

TPagesListe::TPagesListe(std::int32_t lignesParPage, std::int32_t sorteBlanche)
    : R(std::max(lignesParPage, 1)), SorteBlanche(sorteBlanche) {}

TLigneListeRessource& TPagesListe::Ajouter() {
  TLigneListeRessource& l = Lignes.emplace_back();
  l.Numero = Nombre();
  return l;
}

void TPagesListe::AjouterBlanches(std::int32_t n) {
  if (EnHautDePage()) return;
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
  if (Restantes() >= n || EnHautDePage()) return false;
  CompleterPage();
  if (TitresSuite) TitresSuite(*this);
  return true;
}

TMesureListe::TMesureListe(TRapportOldListeZOK& rapport) : Rapport(rapport) { Rapport.PreparerMesure(); }

TMesureListe::~TMesureListe() { Rapport.LibererMesure(); }

std::int32_t TMesureListe::Largeur(std::string_view texte) const {
  const TCanevasImp* c = Rapport.CanvasMesure();
  const TConvertisseurUnitesImp* u = Rapport.ConvertisseurMesure();
  if (c == nullptr || u == nullptr) return 0;
  return static_cast<std::int32_t>(std::floor(u->PixelsXEnDixiemesMm(c->LargeurTexte(texte))));
}

std::int32_t TMesureListe::Lignes(std::string_view texte, double largeurCm) const {
  const TCanevasImp* c = Rapport.CanvasMesure();
  const TConvertisseurUnitesImp* u = Rapport.ConvertisseurMesure();
  if (c == nullptr || u == nullptr) return 1;
  std::vector<std::string> lignes;
  (void)TDessinImp::DecouperLignes(*c, texte, &lignes, " ", u->CentimetresEnPixelsX(largeurCm));
  return static_cast<std::int32_t>(lignes.size());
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
