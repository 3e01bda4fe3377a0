#include "ui/resources/models/ListeMEF.h"

#include <memory>

#include "core/services/Qo.h"
#include "model/courses/Mef.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

const std::array<const char*, NombreColonnesMEF> IdentifiantsColonnesMEF{
    "", "ColLibelleMEF", "ColCode1MEF", "ColEffectifMEF", "ColNiveauMEF", "ColEffectifMEFParClasse", "ColCode2MEF"};

std::uint8_t NumeroColonneMEF(std::string_view identifiant) {
  for (std::size_t i = 1; i < IdentifiantsColonnesMEF.size(); ++i)
    if (identifiant == IdentifiantsColonnesMEF[i]) return static_cast<std::uint8_t>(i);
  return ColMEFAucune;
}

namespace {

constexpr std::int32_t lmIndexCodes = 3;
constexpr std::int32_t lmIndexNiveaux = 3;

bool lmJamaisVide(TLigneColonnesMEF&) { return false; }
std::string lmLibelle(TLigneColonnesMEF& l) { return l.Ligne.Libelle; }
std::string lmCode1(TLigneColonnesMEF& l) { return l.Ligne.Code1; }
std::string lmCode2(TLigneColonnesMEF& l) { return l.Ligne.Code2; }
std::int32_t lmEffectif(TLigneColonnesMEF& l) { return static_cast<std::int32_t>(l.Ligne.Effectif); }
std::int32_t lmEffectifParClasse(TLigneColonnesMEF& l) { return static_cast<std::int32_t>(l.Ligne.EffectifParClasse); }
std::int32_t lmNiveau(TLigneColonnesMEF& l) { return static_cast<std::int32_t>(l.PositionNiveau); }
std::string lmTexteNiveau(TLigneColonnesMEF& l) { return l.TexteNiveau; }

void lmEmpiler(TNetGenre* t) {
  if (t != nullptr && t->Curseur() != nullptr) t->EmpilerPosition();
}
void lmDepiler(TNetGenre* t) {
  if (t != nullptr && t->Curseur() != nullptr) t->DepilerPosition();
}

std::unique_ptr<TListeMEF>& lmTable() {
  static std::unique_ptr<TListeMEF> table;
  return table;
}

}  // namespace

const std::array<TDescriptionColonneMEF, NombreColonnesMEF> DescriptionsColonnesMEF{{
    {},
    {.Alignement = AlignementGauche, .Texte = &lmLibelle, .EstVide = &lmJamaisVide},
    {.Alignement = AlignementGauche, .Texte = &lmCode1, .EstVide = &lmJamaisVide},
    {.Alignement = AlignementDroite, .Nombre = &lmEffectif},
    {.Alignement = AlignementGauche, .Texte = &lmTexteNiveau, .Nombre = &lmNiveau},
    {.Alignement = AlignementDroite, .Nombre = &lmEffectifParClasse},
    {.Alignement = AlignementGauche, .Texte = &lmCode2, .EstVide = &lmJamaisVide},
}};

std::uint32_t TTableNiveauxBase::PositionNiveau(std::uint32_t niveau) {
  TNetGenre* t = Base != nullptr && niveau != 0 ? TableDuGenre(Base, "NIVEAU") : nullptr;
  if (t == nullptr || t->Curseur() == nullptr || !t->Existe(niveau)) return 0;
  for (const TIndexGenre& i : t->Genre().Index)
    if (i.Numero == lmIndexNiveaux) return TypeQo::PositionDeArticle(t->Curseur(), niveau, lmIndexNiveaux);
  return 0;
}

TypeLigneListeMEF LireLigneListeMEF(TNetBase* base, std::uint32_t mef) {
  TypeLigneListeMEF l;
  TypeMEF m;
  if (!TMEF::LireArticle(base, mef, m)) return l;
  l.Libelle = LireTexteCourt(&m.LibelleLong);
  l.Code1 = LireTexteCourt(&m.Code);
  l.Code2 = LireTexteCourt(&m.Code2);
  l.Effectif = m.EffectifMEF;
  l.EffectifParClasse = m.EffectifParClasse;
  l.Niveau = m.Niveau;
  l.Numero = mef;
  l.CreationManuelle = m.CreationManuelle;
  return l;
}

void TGenreListeMEF::PourChaqueParNom(const TVisite& visite) {
  (void)TMEF::PourChaque(Base, lmIndexCodes, [&](std::uint32_t m) {
    visite(m);
    return false;
  });
}

bool TGenreListeMEF::Existe(std::uint32_t mef) { return mef != 0 && TMEF::Existe(Base, mef); }

std::uint32_t TGenreListeMEF::RangNom(std::uint32_t mef) {
  TNetGenre* t = TMEF::Table(Base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  return TypeQo::PositionDeArticle(t->Curseur(), mef, lmIndexCodes);
}

bool TGenreListeMEF::Positionner(std::uint32_t mef) {
  TNetGenre* t = TMEF::Table(Base);
  return t != nullptr && mef != 0 && t->AllerA(mef);
}

void TGenreListeMEF::Verrouiller() { lmEmpiler(TMEF::Table(Base)); }
void TGenreListeMEF::Deverrouiller() { lmDepiler(TMEF::Table(Base)); }

TLigneColonnesMEF TGenreListeMEF::LigneColonnes(std::uint32_t mef) {
  TLigneColonnesMEF l;
  l.Ligne = LireLigneListeMEF(Base, mef);
  ITableNiveaux& niveaux = Niveaux != nullptr ? *Niveaux : NiveauxBase;
  l.PositionNiveau = niveaux.PositionNiveau(l.Ligne.Niveau);
  l.TexteNiveau = l.Ligne.Niveau != 0 ? TMEF::TexteNiveau(Base, mef) : std::string();
  return l;
}

std::int32_t TGenreListeMEF::ValeurTri(std::uint8_t colonne) {
  TNetGenre* t = TMEF::Table(Base);
  if (t == nullptr) return 0;
  TLigneColonnesMEF l = LigneColonnes(TypeQo::ArticleCourant(t->Curseur()));
  return ValeurTriColonne(DescriptionColonne(DescriptionsColonnesMEF, colonne), l);
}

std::string TGenreListeMEF::TexteTri(std::uint8_t colonne) {
  TNetGenre* t = TMEF::Table(Base);
  if (t == nullptr) return {};
  TLigneColonnesMEF l = LigneColonnes(TypeQo::ArticleCourant(t->Curseur()));
  return TexteColonne(DescriptionColonne(DescriptionsColonnesMEF, colonne), l);
}

TListeMEF* TableListeMEF() { return lmTable().get(); }

void CreerTableListeMEF(TNetBase* base, ITableNiveaux* niveaux) {
  LibererTableListeMEF();
  lmTable() = std::make_unique<TListeMEF>(base, niveaux);
  // The kind has no selection: the table is made with no row.
  TListeMEF& l = *lmTable();
  l.Contenu.Remplir(l.CritereTri, SourceSelection);
}

void LibererTableListeMEF() { lmTable().reset(); }

bool AjouterMEFCourantALaListe() {
  TListeMEF* l = TableListeMEF();
  TNetGenre* t = l != nullptr ? TMEF::Table(l->Genre.GetBase()) : nullptr;
  if (t == nullptr || !l->Contenu.Existe()) return false;
  const std::uint32_t mef = TypeQo::ArticleCourant(t->Curseur());
  if (!l->Genre.Existe(mef)) return false;
  if (!l->Contenu.Contient(mef)) {
    TypeLigneListe ligne;
    ligne.Numero = mef;
    ligne.ValeurTri = l->Genre.ValeurTri(l->Contenu.CritereTri);
    EcrireTexteCourt(&ligne.TexteTri, LongueurTexteTri, l->Genre.TexteTri(l->Contenu.CritereTri));
    ligne.RangNom = l->Genre.RangNom(mef);
    if (!l->Contenu.AjouterLigneConstruite(ligne)) return false;
  }
  const std::uint32_t position = l->Contenu.PositionDeRessource(mef);
  return position != 0 && TypeQo::AllerAPosition(l->Contenu.TableLignes(), IndexLigneTri, position);
}

void RemplirListeMEF() {
  TListeMEF* l = TableListeMEF();
  if (l != nullptr) l->Contenu.Remplir(l->CritereTri, SourceTous);
}

bool CreerMEFDeLigne(TNetBase* base, const TypeLigneListeMEF& ligne, TResultatParCode** resultat) {
  if (!CreerMEF(base, ligne.Code1, ligne.Code2, "", ligne.Libelle, true, resultat)) return false;
  TNetGenre* t = TMEF::Table(base);
  return t != nullptr && TMEF::Existe(base, TypeQo::ArticleCourant(t->Curseur()));
}

}  // namespace brevanor
