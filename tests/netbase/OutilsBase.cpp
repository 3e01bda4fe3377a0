#include "netbase/OutilsBase.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "netbase/FichierReseau.h"

namespace brevanor::test {

BV_DEFINIR_CLASSE(TNetQoEssai, TNetQo)
BV_DEFINIR_CLASSE(TEcouteurEssai, TObjetAbonne)

std::vector<TObject*> TEcouteurEssai::Objets(TypeEventId evenement) const {
  std::vector<TObject*> r;
  for (const auto& [e, o] : Recus)
    if (e == evenement) r.push_back(o);
  return r;
}

namespace {

bool VersMemoire(TNetQo*, const void* reseau, void* memoire, std::int32_t) {
  auto* a = static_cast<TArticleEssai*>(memoire);
  const auto* r = static_cast<const std::uint8_t*>(reseau);
  std::memcpy(&a->Ident, r, 4);
  std::memcpy(&a->Valeur, r + 4, 4);
  std::memcpy(a->Nom, r + 8, 8);
  return true;
}

bool VersReseau(TNetQo*, const void* memoire, void* reseau, std::int32_t) {
  const auto* a = static_cast<const TArticleEssai*>(memoire);
  if (a->Valeur == ValeurRefusee) return false;
  auto* r = static_cast<std::uint8_t*>(reseau);
  std::memcpy(r, &a->Ident, 4);
  std::memcpy(r + 4, &a->Valeur, 4);
  std::memcpy(r + 8, a->Nom, 8);
  return true;
}

TResultat* Declarer(TNetQo* t) {
  void*& q = *t->CelluleCurseur();
  TypeQo::CreerTable(q, 0, sizeof(TArticleEssai), 2);
  auto& a = *static_cast<TArticleEssai*>(q);
  TypeQo::DeclarerIndex(q, 1, 1, 1);
  TypeQo::DeclarerColonneIndex(q, 1, 1, &a.Ident, 4, &ComparerCardinal);
  TypeQo::DeclarerIndex(q, 2, 1, 0);
  TypeQo::DeclarerColonneIndex(q, 2, 1, &a.Position, 4, &ComparerEntierSigne);
  return nullptr;
}

bool AllerAIdent(TNetQo* t, std::uint32_t ident) {
  static_cast<TArticleEssai*>(t->Curseur())->Ident = ident;
  TypeQo::Chercher(t->Curseur(), 1);
  return QoStatut == 1;
}

bool AllerAPosition(TNetQo* t, std::uint32_t position) {
  static_cast<TArticleEssai*>(t->Curseur())->Position = static_cast<std::int32_t>(position);
  TypeQo::Chercher(t->Curseur(), 2);
  return QoStatut == 1;
}

TRoutinesNetQo RoutinesEssai() {
  TRoutinesNetQo r;
  r.ConvertionNetQoToQo = &VersMemoire;
  r.ConvertionQoToNetQo = &VersReseau;
  r.Declaration = &Declarer;
  r.AllerAIdent = &AllerAIdent;
  r.AllerAPosition = &AllerAPosition;
  return r;
}

void Parcourir(TResultat* r, std::string& texte) {
  if (r == nullptr) return;
  const std::string m = r->Message();
  if (!m.empty()) texte += (texte.empty() ? "" : " | ") + m;
  for (std::int32_t i = 0; i < r->NombreResultats(); ++i) Parcourir(r->Resultat(i), texte);
}

}  // namespace

TRoutinesNetQo RoutinesArticleEssai() { return RoutinesEssai(); }

TNetQoEssai::TNetQoEssai(TNetBase* base, std::string nom, bool identsAutomatiques)
    : TNetQo(base, ".ZOK", std::move(nom), TailleReseauEssai, RoutinesEssai(), identsAutomatiques) {}

std::uint32_t TNetQoEssai::Ajouter(std::uint32_t valeur, const char* nom, std::uint32_t ident) {
  TArticleEssai a;
  a.Ident = ident;
  a.Valeur = valeur;
  std::strncpy(a.Nom, nom, sizeof a.Nom);
  std::uint32_t numero = 0;
  TErreur* e = Creer(&a, numero);
  EXPECT_EQ(e, nullptr) << (e != nullptr ? e->Message() : "");
  return numero;
}

std::int64_t TNetQoEssai::ValeurDIdent(std::uint32_t ident) {
  std::uint32_t numero = 0;
  if (!NumeroDIdent(ident, numero)) return -1;
  TArticleEssai a;
  TypeQo::LireArticle(Curseur(), numero, &a);
  return a.Valeur;
}

std::vector<std::uint32_t> TNetQoEssai::Idents() {
  std::vector<std::uint32_t> r;
  TArticleEssai a;
  for (std::uint32_t p = 1; p <= NombreArticles(); ++p) {
    TypeQo::LireALaPosition(Curseur(), 0, p, &a);
    r.push_back(a.Ident);
  }
  return r;
}

std::string TexteComplet(TResultat* r) {
  std::string t;
  Parcourir(r, t);
  return t;
}

std::vector<std::uint8_t> LireOctets(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void EcrireOctets(const std::string& chemin, const std::vector<std::uint8_t>& octets) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

std::uint32_t LireU32(const std::vector<std::uint8_t>& o, std::size_t p) {
  return o.at(p) | (o.at(p + 1) << 8) | (o.at(p + 2) << 16) | (static_cast<std::uint32_t>(o.at(p + 3)) << 24);
}

void EcrireU32(std::vector<std::uint8_t>& o, std::size_t p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) o.at(p + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(v >> (8 * i));
}

int BaseEssai::pauses = 0;
bool BaseEssai::annuler = false;

BV_DEFINIR_CLASSE(TSessionEssai, TNetSessionDeTravail)

TNetSessionDeTravail* CreerSessionEssai(TNetBase*) { return Creer<TSessionEssai>(); }

void BaseEssai::SetUp() {
  pauses = 0;
  annuler = false;
  InstallerPauseOuverture(&BaseEssai::Pause);
  base = Creer<TNetBase>(&contexte, 7, Chemin(), ".ZOK", nullptr, &CreerSessionEssai);
  contexte.DefinirNumeroBaseCourante(7);
  table = Creer<TNetQoEssai>(base, "ESSAI");
}

void BaseEssai::TearDown() {
  Liberer(base);
  contexte.DefinirNumeroBaseCourante(0);
  InstallerPauseOuverture(nullptr);
}

TNetBase* BaseEssai::NouvelleBase(std::int32_t numero) {
  Liberer(base);
  base = Creer<TNetBase>(&contexte, numero, Chemin(), ".ZOK", nullptr, &CreerSessionEssai);
  contexte.DefinirNumeroBaseCourante(numero);
  table = Creer<TNetQoEssai>(base, "ESSAI");
  return base;
}

}  // namespace brevanor::test
