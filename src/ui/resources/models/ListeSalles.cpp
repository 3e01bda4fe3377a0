#include "ui/resources/models/ListeSalles.h"

#include <algorithm>
#include <cstdio>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/timetable/MarquesExtraction.h"
#include "platform/Texte.h"

namespace brevanor {

const std::array<const char*, NombreColonnesSalles> IdentifiantsColonnesSalles{
    "ColSalleBidon", "ColSalleNom", "ColSalleSite", "ColSalleEff",
    "ColSalleNb",    "ColSalleOcc", "ColSalleInfos", "ColSallePublicationImp"};

ISourcesListeSalles& TLigneColonnesSalles::Servir() {
  static ISourcesListeSalles defaut;
  return Sources != nullptr ? *Sources : defaut;
}

namespace {

constexpr std::int32_t IndexNomSalles = 3;

bool lsMembre(TLigneColonnesSalles& l) { return (l.GenreLigne & LigneSalleMembre) != 0; }
bool lsJamaisVide(TLigneColonnesSalles&) { return false; }
std::int32_t lsZero(TLigneColonnesSalles&) { return 0; }

std::string lsNom(TLigneColonnesSalles& l) { return TAccesSalles::GetNom(l.Base, l.Salle); }
std::string lsSite(TLigneColonnesSalles& l) { return lsMembre(l) ? std::string() : TAccesSalles::GetNomSite(l.Base, l.Salle); }
bool lsSansSite(TLigneColonnesSalles& l) { return !lsMembre(l) && TAccesSalles::GetSite(l.Base, l.Salle) == 0; }
std::string lsCapaciteTexte(TLigneColonnesSalles& l) { return TAccesSalles::GetCapaciteTexte(l.Base, l.Salle); }
std::int32_t lsCapacite(TLigneColonnesSalles& l) {
  return lsMembre(l) ? 0 : static_cast<std::int32_t>(TAccesSalles::GetCapacite(l.Base, l.Salle));
}
bool lsSansCapacite(TLigneColonnesSalles& l) { return !lsMembre(l) && TAccesSalles::GetCapacite(l.Base, l.Salle) == 0; }
std::int32_t lsNombre(TLigneColonnesSalles& l) {
  return static_cast<std::int32_t>(TAccesSalles::GetNombreDOccurences(l.Base, l.Salle));
}
std::string lsOccupationTexte(TLigneColonnesSalles& l) { return l.Servir().TexteOccupation(l.Salle); }
std::int32_t lsOccupation(TLigneColonnesSalles& l) { return lsMembre(l) ? 0 : l.Servir().OccupationSecondes(l.Salle); }
std::string lsInfos(TLigneColonnesSalles& l) { return TAccesSalles::GetInfos(l.Base, l.Salle); }
std::string lsVide(TLigneColonnesSalles&) { return {}; }
std::int32_t lsPublication(TLigneColonnesSalles& l) { return l.Servir().MarquePublication(l.Salle) ? 0 : 1; }

std::string lsHex8(std::uint32_t n) {
  char t[9];
  std::snprintf(t, sizeof t, "%08X", n);
  return t;
}

std::string lsMinuscules(std::string_view texte) {
  return platform::DepuisUtf32(platform::Minuscules(platform::VersUtf32(texte)));
}

// The key's Windows-1252 bytes, cut to the key's length.
void lsEcrireCle(TypeLigneListe& ligne, std::string_view octets) {
  ligne.Cle.fill(0);
  std::copy_n(octets.begin(), std::min(octets.size(), LongueurCleLigne), ligne.Cle.begin());
}

// The key up to its first zero byte, its right blanks trimmed.
std::string lsCleTronquee(const TypeLigneListe& ligne) {
  const auto fin = std::find(ligne.Cle.begin(), ligne.Cle.end(), '\0');
  std::string cle(ligne.Cle.begin(), fin);
  while (!cle.empty() && cle.back() == ' ') cle.pop_back();
  return cle;
}

void lsEmpiler(TNetGenre* t) {
  if (t != nullptr && t->Curseur() != nullptr) t->EmpilerPosition();
}
void lsDepiler(TNetGenre* t) {
  if (t != nullptr && t->Curseur() != nullptr) t->DepilerPosition();
}

std::vector<std::uint32_t> lsTries(std::vector<std::uint32_t> v) {
  std::sort(v.begin(), v.end());
  return v;
}
bool lsDans(const std::vector<std::uint32_t>& tries, std::uint32_t n) { return std::binary_search(tries.begin(), tries.end(), n); }

// The record numbers of the table's rows in insertion order.
std::vector<std::uint32_t> lsArticles(void* table) {
  std::vector<std::uint32_t> n;
  if (table == nullptr) return n;
  TypeQo::EmpilerPosition(table);
  for (bool ok = TypeQo::Premier(table, 0); ok; ok = TypeQo::Suivant(table, 0)) n.push_back(TypeQo::ArticleCourant(table));
  TypeQo::DepilerPosition(table);
  return n;
}

}  // namespace

const std::array<TDescriptionColonneSalle, NombreColonnesSalles> DescriptionsColonnesSalles{{
    {},
    {.Alignement = AlignementGauche, .Texte = &lsNom, .Nombre = &lsZero, .EstVide = &lsJamaisVide,
     .Edition = EditionTexte, .LongueurMax = LongueurNomSalle},
    {.Alignement = AlignementGauche, .Texte = &lsSite, .Nombre = &lsZero, .EstVide = &lsSansSite,
     .Edition = EditionChoixListe},
    {.Alignement = AlignementDroite, .Texte = &lsCapaciteTexte, .Nombre = &lsCapacite, .EstVide = &lsSansCapacite,
     .Edition = EditionNombreListe, .LongueurMax = 3},
    {.Alignement = AlignementDroite, .Nombre = &lsNombre, .EstVide = &lsJamaisVide, .Edition = EditionNombreListe,
     .LongueurMax = 2},
    {.Alignement = AlignementDroite, .Texte = &lsOccupationTexte, .Nombre = &lsOccupation, .EstVide = &lsJamaisVide},
    {.Alignement = AlignementGauche, .Texte = &lsInfos, .Nombre = &lsZero, .EstVide = &lsJamaisVide,
     .Edition = EditionTexte, .LongueurMax = LongueurInfosSalle},
    {.Alignement = AlignementCentre, .Texte = &lsVide, .Nombre = &lsPublication, .EstVide = &lsJamaisVide,
     .Edition = EditionSpecifique},
}};

std::int32_t NumeroColonneSalle(std::string_view identifiant) {
  for (std::size_t i = 0; i < IdentifiantsColonnesSalles.size(); ++i)
    if (identifiant == IdentifiantsColonnesSalles[i]) return static_cast<std::int32_t>(i);
  return -1;
}

std::string TexteCelluleColonneSalle(TLigneColonnesSalles& l, std::int32_t colonne) {
  std::string texte = TexteColonne(DescriptionColonne(DescriptionsColonnesSalles, colonne), l);
  if (colonne == ColSalleNom) texte.insert(0, 3 * static_cast<std::size_t>(std::max(0, l.Profondeur)), ' ');
  return texte;
}

bool ColonneSalleNonModifiable(TLigneColonnesSalles& l, std::int32_t colonne) {
  switch (colonne) {
    case ColSalleSite:
      return lsMembre(l) || l.LectureSeule;
    case ColSalleNb: {
      const std::uint8_t g = TAccesSalles::GetGenreSalle(l.Base, l.Salle);
      return g == GS_SimpleDansGroupe || g == GS_SimpleDansGroupeImbrique || l.LectureSeule;
    }
    case ColSalleOcc:
      return true;
    case ColSalleNom: case ColSalleEff: case ColSalleInfos: case ColSallePublicationImp:
      return l.LectureSeule;
    default:
      return false;
  }
}

// ---- The kind

void TGenreListeSalles::PourChaqueSelectionne(const TVisite& visite) {
  for (std::uint32_t s : GetSources().Selectionnes()) visite(s);
}

void TGenreListeSalles::PourChaqueMarque(const TVisite& visite) {
  for (std::uint32_t s : GetSources().SelectionListe()) visite(s);
}

void TGenreListeSalles::PourChaqueParNom(const TVisite& visite) {
  TAccesSalles::PourChaque(Base, IndexNomSalles, [&](std::uint32_t s) {
    visite(s);
    return false;
  });
}

bool TGenreListeSalles::Existe(std::uint32_t salle) { return salle != 0 && TAccesSalles::Existe(Base, salle); }
bool TGenreListeSalles::EstExtrait(std::uint32_t salle) { return TAccesSalles::EstExtraite(Base, salle, false); }
bool TGenreListeSalles::EstSpeciale(std::uint32_t salle) { return salle == TAccesSalles::NumeroVide(Base); }

std::uint32_t TGenreListeSalles::RangNom(std::uint32_t salle) {
  TNetGenre* t = TAccesSalles::Table(Base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  return TypeQo::PositionDeArticle(t->Curseur(), salle, IndexNomSalles);
}

bool TGenreListeSalles::Positionner(std::uint32_t salle) {
  TNetGenre* t = TAccesSalles::Table(Base);
  return t != nullptr && salle != 0 && t->AllerA(salle);
}

void TGenreListeSalles::Verrouiller() { lsEmpiler(TAccesSalles::Table(Base)); }
void TGenreListeSalles::Deverrouiller() { lsDepiler(TAccesSalles::Table(Base)); }

TLigneColonnesSalles TGenreListeSalles::LigneColonnes(const TypeLigneListe& ligne) {
  return TLigneColonnesSalles{Base, ligne.Numero, ligne.GenreLigne, ligne.Profondeur, LectureSeule, &GetSources()};
}

std::int32_t TGenreListeSalles::ValeurTri(std::uint8_t colonne) {
  TLigneColonnesSalles l{Base, TAccesSalles::Courante(Base), LigneSalleSimple, 0, LectureSeule, &GetSources()};
  return ValeurTriColonne(DescriptionColonne(DescriptionsColonnesSalles, colonne), l);
}

std::string TGenreListeSalles::TexteTri(std::uint8_t colonne) {
  TLigneColonnesSalles l{Base, TAccesSalles::Courante(Base), LigneSalleSimple, 0, LectureSeule, &GetSources()};
  return TexteColonne(DescriptionColonne(DescriptionsColonnesSalles, colonne), l);
}

bool TGenreListeSalles::AjouterLigneSalle(TContenuListe& contenu, std::uint32_t salle, const TypeLigneListe* parent,
                                          bool membres) {
  TypeLigneListe ligne;
  ligne.Numero = salle;
  if (parent != nullptr) {
    ligne.Profondeur = parent->Profondeur + 1;
    ligne.GenreLigne = LigneSalleMembre;
    ligne.Parent = parent->Numero;
  } else {
    ligne.Parent = salle;
  }
  const bool groupe = TAccesSalles::GetNombreDOccurences(Base, salle) > 1;
  if (groupe) ligne.GenreLigne |= LigneSalleGroupe;
  else if (ligne.GenreLigne == 0) ligne.GenreLigne = LigneSalleSimple;
  ligne.Nouveau = contenu.LignesAjoutees;
  if ((ligne.GenreLigne & (LigneSalleGroupe | LigneSalleSimple)) == 0 && (Options & OptSallesMembres) == 0) return false;
  if (!contenu.AjouterLigneConstruite(ligne)) return false;
  if (groupe && membres)
    for (std::uint32_t m : TRelationSalles::SallesMembres(Base, salle, MS_Simples | MS_Groupes))
      AjouterLigneSalle(contenu, m, &ligne, true);
  return true;
}

bool TGenreListeSalles::RemplirLignes(TContenuListe& contenu) {
  if (Options & (OptSallesSelection | OptSallesSelectionListe)) {
    const std::vector<std::uint32_t> salles =
        (Options & OptSallesSelection) ? GetSources().Selectionnes() : GetSources().SelectionListe();
    for (std::uint32_t s : salles) {
      if (!Existe(s)) continue;
      if ((TAccesSalles::GetGenreSalle(Base, s) & 4) == 0) {
        AjouterLigneSalle(contenu, s, nullptr, false);
        continue;
      }
      std::vector<std::uint32_t> chaine = TRelationSalles::GroupesAscendants(Base, s, true);
      std::reverse(chaine.begin(), chaine.end());  // the outermost group first
      std::uint32_t precedent = 0;
      for (std::uint32_t r : chaine) {
        TypeLigneListe parent{};
        const TypeLigneListe* p = nullptr;
        if (precedent != 0) {
          if (const TypeLigneListe* l = contenu.LigneDeRessource(precedent)) parent = *l;
          p = &parent;
        }
        AjouterLigneSalle(contenu, r, p, false);
        precedent = r;
      }
    }
    return true;
  }
  std::vector<std::uint32_t> salles;
  TAccesSalles::PourChaque(Base, IndexNomSalles, [&](std::uint32_t s) {
    if (TRelationSalles::GroupeDeSalle(Base, s) != 0) return false;
    if ((Options & OptSallesSimples) == 0 && TAccesSalles::GetNombreDOccurences(Base, s) <= 1) return false;
    if ((Options & OptSallesExtraites) && !TAccesSalles::EstExtraite(Base, s, false)) return false;
    if ((Options & OptSallesToutes) && EstSpeciale(s)) return false;
    salles.push_back(s);
    return false;
  });
  for (std::uint32_t s : salles) AjouterLigneSalle(contenu, s, nullptr, true);
  return true;
}

void TGenreListeSalles::CalculerCleLigne(const TContenuListe& contenu, TypeLigneListe& ligne) {
  TLigneColonnesSalles l = LigneColonnes(ligne);
  const TDescriptionColonneSalle& d = DescriptionColonne(DescriptionsColonnesSalles, contenu.CritereTri);
  const bool existe = Positionner(ligne.Numero);
  std::string texte = existe ? TexteColonne(d, l) : std::string();
  std::int32_t nombre = existe ? ValeurTriColonne(d, l) : 0;
  const std::uint32_t rang = RangNom(ligne.Numero);
  ligne.TexteTri = {};
  const TypeLigneListe* parent =
      (ligne.GenreLigne & LigneSalleMembre) ? contenu.LigneDeRessource(ligne.Parent) : nullptr;
  if (parent != nullptr) {
    EcrireTexteCourt(&ligne.TexteTri, LongueurTexteTri, texte);
    lsEcrireCle(ligne, lsCleTronquee(*parent) + "-" + lsHex8(rang));
    return;
  }
  if (ligne.Nouveau == 1 && ligne.GenreLigne == LigneSalleSimple && ligne.Profondeur == 0) nombre = 0;
  else EcrireTexteCourt(&ligne.TexteTri, LongueurTexteTri, texte);
  ligne.ValeurTri = nombre;
  lsEcrireCle(ligne, platform::VersAnsi(lsHex8(static_cast<std::uint32_t>(nombre)) + "-" + lsMinuscules(texte) + "-" +
                                        lsHex8(rang)));
}

// ---- The contents

TEtatTriListe& EtatTriSalles() {
  static TEtatTriListe etat{ColSalleNom, false};
  return etat;
}

void ReinitialiserTriSalles() { EtatTriSalles() = TEtatTriListe{ColSalleNom, false}; }

std::uint8_t NormaliserOptionsSalles(std::uint8_t o, bool montrerMembres) {
  o |= OptSallesGroupesGardes;
  if (o & OptSallesSelection) o &= static_cast<std::uint8_t>(~(OptSallesSelectionListe | OptSallesToutes | OptSallesExtraites));
  else if (o & OptSallesSelectionListe) o &= static_cast<std::uint8_t>(~(OptSallesToutes | OptSallesExtraites));
  else if (o & OptSallesToutes) o &= static_cast<std::uint8_t>(~OptSallesExtraites);
  else o |= OptSallesExtraites;
  if ((o & OptSallesMembresReglage) && montrerMembres) o |= OptSallesMembres;
  return o;
}

void RemplirListeSalles(TContenuListeSalles& c, std::uint8_t colonneTri, std::uint8_t options, bool lectureSeule) {
  c.Genre.LectureSeule = lectureSeule;
  c.Genre.Options = NormaliserOptionsSalles(options, c.Genre.GetSources().MontrerSallesDesGroupes());
  c.Contenu.Remplir(colonneTri, 0);
  if (c.Contenu.TableLignes() != nullptr) TypeQo::Premier(c.Contenu.TableLignes(), IndexLigneTri);
  if ((options & OptSallesGroupesGardes) == 0) {
    c.Genre.Options &= static_cast<std::uint8_t>(~OptSallesGroupesGardes);
    RetirerGroupesNonSelectionnes(c);
  }
}

void TrierContenuSalles(TContenuListeSalles& c, std::uint8_t colonne) {
  if (c.Contenu.Existe() && (c.Genre.Options & OptSallesGroupesGardes)) c.Contenu.SetCritereTri(colonne);
  else c.Contenu.CritereTri = colonne;
}

void RetirerGroupesNonSelectionnes(TContenuListeSalles& c) {
  void* table = c.Contenu.TableLignes();
  if (table == nullptr) return;
  const std::uint8_t o = c.Genre.Options;
  const std::vector<std::uint32_t> ensemble = lsTries(
      (o & OptSallesSelection) ? c.Genre.GetSources().Selectionnes()
      : (o & OptSallesSelectionListe) ? c.Genre.GetSources().SelectionListe() : std::vector<std::uint32_t>{});
  std::vector<std::uint32_t> retires;
  for (std::uint32_t n : lsArticles(table)) {
    const auto* l = static_cast<const TypeLigneListe*>(TypeQo::ArticleEnPlace(table, n));
    if ((l->GenreLigne & LigneSalleGroupe) && !lsDans(ensemble, l->Numero)) retires.push_back(n);
  }
  for (std::uint32_t n : retires) TypeQo::Supprimer(table, n);
}

void MettreAJourListeSalles(TContenuListeSalles& c) {
  void* table = c.Contenu.TableLignes();
  if (table == nullptr) return;
  TNetBase* base = c.Genre.GetBase();
  for (std::uint32_t n : lsArticles(table)) {
    TypeLigneListe ligne;
    if (!TypeQo::LireArticle(table, n, &ligne)) continue;
    if (!TAccesSalles::Existe(base, ligne.Numero)) {
      TypeQo::Supprimer(table, n);
      continue;
    }
    TypeLigneListe nouvelle = ligne;
    const std::uint32_t groupe = TRelationSalles::GroupeDeSalle(base, ligne.Numero);
    const bool estGroupe = TRelationSalles::EstGroupeOuAMembres(base, ligne.Numero);
    if (groupe != 0) {
      if (ligne.Parent == ligne.Numero || c.Contenu.LigneDeRessource(ligne.Parent) == nullptr) {
        TypeQo::Supprimer(table, n);
        continue;
      }
      nouvelle.Parent = groupe;
      nouvelle.GenreLigne = static_cast<std::uint8_t>(LigneSalleMembre | (estGroupe ? LigneSalleGroupe : 0));
    } else {
      if ((ligne.GenreLigne & LigneSalleMembre) && (c.Genre.Options & OptSallesExtraites)) {
        TypeQo::Supprimer(table, n);
        continue;
      }
      nouvelle.Parent = ligne.Numero;
      nouvelle.Profondeur = 0;
      nouvelle.GenreLigne = estGroupe ? LigneSalleGroupe : LigneSalleSimple;
    }
    if (nouvelle.Parent != ligne.Parent || nouvelle.GenreLigne != ligne.GenreLigne ||
        nouvelle.Profondeur != ligne.Profondeur)
      TypeQo::Modifier(table, n, &nouvelle);
  }
  TypeQo::Premier(table, IndexLigneTri);
}

std::uint32_t ChercherTexteSalle(const TContenuListeSalles& c, std::string_view texte) {
  std::uint32_t p = c.Contenu.RechercherTexte(texte);
  const TypeLigneListe* l = c.Contenu.LigneALaPosition(p);
  if (l != nullptr && (l->GenreLigne & LigneSalleMembre) && c.Contenu.Contient(l->Parent))
    p = c.Contenu.PositionDeRessource(l->Parent);
  return p;
}

std::string TexteCelluleSalle(TContenuListeSalles& c, std::string_view identifiant, std::uint32_t position) {
  const std::int32_t colonne = NumeroColonneSalle(identifiant);
  const TypeLigneListe* ligne = c.Contenu.LigneALaPosition(position);
  if (colonne < 0 || ligne == nullptr) return {};
  c.Genre.Verrouiller();
  TLigneColonnesSalles l = c.Genre.LigneColonnes(*ligne);
  std::string texte = c.Genre.Positionner(ligne->Numero) ? TexteCelluleColonneSalle(l, colonne) : std::string();
  c.Genre.Deverrouiller();
  return texte;
}

std::int32_t ProchaineCelluleVideSalle(TContenuListeSalles& c, std::string_view identifiant, std::uint32_t position) {
  const std::uint32_t n = c.Contenu.NombreLignes();
  const std::int32_t colonne = NumeroColonneSalle(identifiant);
  std::uint32_t trouve = n + 1;
  if (colonne >= 0) {
    c.Genre.Verrouiller();
    for (std::uint32_t p = position + 1; p <= n; ++p) {
      const TypeLigneListe* ligne = c.Contenu.LigneALaPosition(p);
      if (ligne == nullptr || !c.Genre.Positionner(ligne->Numero)) continue;
      TLigneColonnesSalles l = c.Genre.LigneColonnes(*ligne);
      if (ColonneVide(DescriptionColonne(DescriptionsColonnesSalles, colonne), l)) {
        trouve = p;
        break;
      }
    }
    c.Genre.Deverrouiller();
  }
  return static_cast<std::int32_t>(trouve) - static_cast<std::int32_t>(position);
}

bool ValiderEditionListeSalles(TContenuListeSalles& c, const std::function<void()>& rafraichir) {
  TEtatTriListe& etat = EtatTriSalles();
  if (c.Contenu.ReclasserLignesAjoutees()) etat.TriEnAttente = true;
  if (!etat.TriEnAttente) return false;
  etat.TriEnAttente = false;
  TrierContenuSalles(c, etat.CritereTri);
  if (rafraichir) rafraichir();
  return true;
}

std::string InfoFantomeSalles(TNetBase* base, const std::vector<std::uint32_t>& selection) {
  if (selection.empty()) return {};
  if (selection.size() == 1) return TAccesSalles::GetNom(base, selection.front());
  return TraduireOuCle("WinAffSalleselection");
}

TComptesListeSalles CompterListeSalles(TNetBase* base, std::uint32_t selectionnees) {
  return TComptesListeSalles{TAccesSalles::NombreSallesDePremierNiveau(base), TAccesSalles::NombreSallesExtraites(base, true),
                             selectionnees};
}

void ExtraireSalles(TGenreListeSalles& genre, std::uint8_t mode) {
  TNetBase* base = genre.GetBase();
  if (TAccesSalles::Table(base) == nullptr || mode > 3) return;
  const std::vector<std::uint32_t> selection = lsTries(genre.GetSources().Selectionnes());
  std::vector<std::pair<std::uint32_t, bool>> marques;
  TAccesSalles::PourChaque(base, 1, [&](std::uint32_t s) {
    bool m = false;
    if (TRelationSalles::GroupeDeSalle(base, s) == 0) {
      const bool extraite = TAccesSalles::EstExtraite(base, s, false);
      switch (mode) {
        case 0: m = true; break;
        case 1: m = lsDans(selection, s); break;
        case 2: m = extraite && !lsDans(selection, s); break;
        default: m = extraite || lsDans(selection, s); break;
      }
    }
    marques.emplace_back(s, m);
    return false;
  });
  for (const auto& [s, m] : marques) SetExtraitSalle(base, s, m);
}

bool ElementVersRessourceSalle(TNetBase* base, std::uint32_t element, std::uint32_t& ressourceAffichee,
                               std::uint8_t& genreAffiche, std::uint32_t& ressource, std::uint8_t& genre) {
  const std::uint32_t racine = TRelationSalles::GroupeRacineDeSalle(base, element);
  ressourceAffichee = racine != 0 ? racine : element;
  ressource = element;
  genreAffiche = genre = GenreRessourceAffichageSalles;
  return true;
}

bool RessourceVersElementSalle(std::uint8_t genreAffiche, std::uint32_t ressource, std::uint32_t& element,
                               std::uint8_t genre) {
  const bool ok = genreAffiche == GenreRessourceAffichageSalles && genre == GenreRessourceAffichageSalles;
  element = ok ? ressource : 0;
  return ok;
}

}  // namespace brevanor
