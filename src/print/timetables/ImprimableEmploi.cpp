/*
 * Writes the texts around a timetable grid: above it the title and the main-teacher line, below it
 * the footer text, the legend and the extra lines the options ask for. The free functions build
 * the texts from the base, and the printable measures, wraps and places them. ComposerPied alone
 * decides which lines go under a grid: NombreLignesPied counts them and DessinerPied draws them,
 * so both need the same block width and options. NombreLignesPied also builds the teaching team
 * kept in commentaire_, which the drawing reads, so it has to run before DessinerPied for the same
 * grid.
 */
#include "print/timetables/ImprimableEmploi.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Salles.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "netbase/NetBase.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"
#include "print/timetables/GlobalesAffichage.h"

namespace brevanor {
namespace {

constexpr TColor ieNoir = 0x000000;

std::string ieDuree(TDuree d) {
  std::string t;
  TOutilDuree::FormaterEnHeuresEtMinutes(d, t);
  return t;
}

// The class whose main teachers a grid of the resource shows (0: none).
std::uint32_t ieClasseDeGrille(TNetBase* base, std::uint32_t ressource, std::uint8_t genreImp) {
  // A part and a student lead to their class; other kinds, teachers and groups included, give 0,
  // which LibelleProfesseursPrincipauxImp takes as no line to print.
  switch (genreImp) {
    case ClasseImp:
      return ressource;
    case PartieImp:
      return TAccesPartiesDeClasse::GetClasse(base, ressource);
    case EleveImp:
      return TRelationRessourceEleve::ClasseDEleve(base, ressource);
    default:
      return 0;
  }
}

// The resource of a grid's course set (none for another kind of set).
void ieRessource(TCoursDansGrille& cours, std::uint32_t& ressource, std::uint8_t& genre) {
  if (auto* z = dynamic_cast<TCoursDansGrilleZOK*>(&cours)) z->GetRessource(ressource, genre);
  else ressource = 0, genre = 0xFF;
}

}  // namespace

// Whether the result is empty does not depend on longueur, so a caller can test the long form once
// and then try the shorter ones.
std::string LibelleProfesseursPrincipauxImp(TNetBase* base, std::uint32_t ressource, std::uint8_t genreImp,
                                            const TInfosComplementairesEmploi& infos, std::uint8_t longueur) {
  static constexpr const char* libelles[] = {"WinImprimableEmploiProfPrincipal",
                                             "WinImprimableEmploiProfPrincipalCourt",
                                             "WinImprimableEmploiProfPrincipalAbrege"};
  // Clamped to the last label, so a longueur of 5 reads entry 2 instead of running past the array.
  const std::string libelle = TraduireOuCle(libelles[std::min<std::uint8_t>(longueur, 2)]);
  if (genreImp == ProfesseurImp) {
    if (!infos.Avec(impInfoProfPrincipalDe)) return {};
    // The set merges both lists: a class found in the two is named once, and classes come out by
    // ascending number. Lists {7, 3} and {3} give 3, 7.
    std::set<std::uint32_t> classes;
    for (std::uint32_t c : TAccesClasses::ClassesDeProfPrincipal(base, ressource)) classes.insert(c);
    for (std::uint32_t c : TAccesClasses::ClassesDeProfPrincipal2(base, ressource)) classes.insert(c);
    if (classes.empty()) return {};
    const std::vector<std::uint32_t> liste(classes.begin(), classes.end());
    // Only the leading label gets shorter with longueur; the class names stay whole, so a teacher
    // with many classes can still exceed the width in the shortest form.
    return libelle + " " +
           TraduireOuCle(liste.size() == 1 ? "WinImprimableEmploiDeLaClasse" : "WinImprimableEmploiDesClasses") + " " +
           TAccesClasses::NomsDeClasses(base, liste, ", ");
  }
  if (!infos.Avec(impInfoProfsPrincipaux)) return {};
  const std::uint32_t classe = ieClasseDeGrille(base, ressource, genreImp);
  if (classe == 0) return {};
  // One option field drives both arguments: it gives the name format, and its abbreviation bit is
  // passed separately.
  const std::string noms = TAccesClasses::NomsProfsPrincipaux(
      base, classe, FormatNomProfesseurImp(infos.FormatNomProf),
      (infos.FormatNomProf & BitImp(impNomAbreviation)) != 0, ", ");
  // Without a usable name the whole line is dropped, so the label never stands alone.
  if (RognerImp(noms).empty()) return {};
  // The plural label exists for the long form only; with longueur 1 or 2 the same label serves one
  // or several teachers.
  const bool plusieurs = TAccesClasses::NombreProfsPrincipauxNommes(base, classe) > 1;
  const std::string tete =
      longueur == 0 && plusieurs ? TraduireOuCle("WinImprimableEmploiProfsPrincipaux") : libelle;
  return tete + ": " + noms;
}

// Pieces come in a fixed order, each only if its bit is set in infos. The "; " after the pieces
// matters to ComposerPied, which passes ";" as the place to cut the text into lines.
std::string LibelleServicesImp(TNetBase* base, std::uint32_t professeur, std::uint16_t infos,
                               std::int64_t dureeGrille, const std::string& texteHSA) {
  std::string t;
  const auto avec = [&](TypeInfoComplementaireEmploi i) { return (infos & BitInfo(i)) != 0; };
  if (avec(impInfoDureeService)) {
    TDuree d;
    // Zero counts as a real grid duration and is printed as such; only a negative value, or a base
    // without context, falls back to the teacher's own service.
    if (dureeGrille >= 0 && base->Contexte() != nullptr)
      d = TOutilDuree::PasVersDuree(*base->Contexte(), static_cast<double>(dureeGrille));
    else {
      // If the teacher's record cannot be read, d keeps its default value and the label is printed
      // with it.
      TypeProfesseur p;
      if (TAccesProfesseurs::LireArticle(base, professeur, p)) d = TDuree(p.QuotiteService);
    }
    t += TraduireOuCle("WinImprimableEmploiDuree") + ": " + ieDuree(d) + "; ";
  }
  // One bit brings two figures, GetAHE and GetDecharge, each with its own label.
  if (avec(impInfoAHE))
    t += TraduireOuCle("WinImprimableEmploiAHEE") + ": " + ieDuree(TDuree(TAccesProfesseurs::GetAHE(base, professeur))) +
         "; " + TraduireOuCle("WinImprimableEmploiAHEA") + ": " +
         ieDuree(TDuree(TAccesProfesseurs::GetDecharge(base, professeur))) + "; ";
  // Added last and without a separator. The label appears even when texteHSA is empty, so a
  // missing figure leaves the label with nothing after it.
  if (avec(impInfoHSA)) t += TraduireOuCle("WinImprimableEmploiHSA") + ": " + texteHSA;
  return t;
}

std::string LibelleInformationImp(TNetBase* base, std::uint32_t ressource, std::uint8_t genreImp) {
  switch (genreImp) {
    case ProfesseurImp:
      return RognerImp(TAccesProfesseurs::Texte(base, ressource, TexteProfesseur::Infos));
    case ClasseImp:
      return RognerImp(TAccesClasses::TexteInfos(base, ressource));
    case EleveImp:
      // A student has no text of his own here: the class's text is used, and a student without a
      // class gives an empty text.
      if (const std::uint32_t c = TRelationRessourceEleve::ClasseDEleve(base, ressource); c != 0)
        return RognerImp(TAccesClasses::TexteInfos(base, c));
      return {};
    default:
      return {};
  }
}

// Classes are written with their own name, parts through the resource label in the format set for
// the base. With the headcount a group reads like "4A(24), 4B(25)", the bracket directly after the
// name.
std::string LibelleCompositionImp(TNetBase* base, std::uint32_t groupe, bool avecEffectif) {
  const auto composantes = TAccesGroupes::ComposantesDeGroupe(base, groupe);
  TLibellesRessources libelles(base);
  const std::int32_t format = TGlobalesAffichage::FormatPartie(base);
  std::string t;
  // Classes first, then parts: the set is sorted by genre, class 2 before part 3.
  for (const auto& [genre, n] : composantes) {
    if (!t.empty()) t += ", ";
    t += genre == ClasseImp ? TAccesClasses::GetNom(base, n) : libelles.LibelleRessource(PartieImp, n, 0, format);
    if (avecEffectif) t += "(" + std::to_string(EffectifRessourceNumero(base, genre, n)) + ")";
  }
  return t;
}

// Nothing here makes names unique: two resources with the same name give the same text.
// GetNomDocument tells documents apart by resource number and kind, not by this name.
std::string NomDocumentRessourceImp(TNetBase* base, std::uint32_t n, std::uint8_t genreImp) {
  switch (genreImp) {
    case ProfesseurImp:
      return TAccesProfesseurs::GetNomFormate(base, n, 2);
    case GroupeImp:
      return TAccesGroupes::GetNom(base, n);
    case ClasseImp:
      return TAccesClasses::GetNom(base, n);
    case PartieImp:
      return TLibellesRessources(base).LibelleRessource(PartieImp, n, 0, 3);
    case SalleImp:
      return TAccesSalles::GetNom(base, n);
    case EleveImp:
      // Name, a blank, first name, a blank, birth date (nothing after the last blank without one).
      return eleve::Texte(base, n, eleve::TexteEleve::Nom) + " " + eleve::Texte(base, n, eleve::TexteEleve::Prenom) +
             " " + eleve::Texte(base, n, eleve::TexteEleve::Date);
    default:
      return {};
  }
}

// ---- The printable

BV_DEFINIR_CLASSE(TImprimableEmploi, TImprimableGrilleZOK)

TImprimableEmploi::TImprimableEmploi(TRapport& rapport, TPossede<TRessourcesGrilles> sources,
                                     const TReglagesGrilleEcole& reglages)
    : TImprimableGrilleZOK(rapport, std::move(sources)) {
  // Replaces whatever options the base class holds. GetOptionsEmploi depends on it, and a subclass
  // that installs its own options afterwards must derive them from TOptionsImprimableEmploi.
  SetOptions(CreerPossede<TOptionsImprimableEmploi>(reglages));
}

// The type is checked at each call, so options of an unrelated class raise a logic_error at first
// use instead of being read as something else.
TOptionsImprimableEmploi& TImprimableEmploi::GetOptionsEmploi() const {
  auto* o = dynamic_cast<TOptionsImprimableEmploi*>(&Options());
  if (o == nullptr) throw std::logic_error("TImprimableEmploi: options of another class");
  return *o;
}

// The cast is unchecked; it holds because the constructor accepts only a TRessourcesGrilles as
// source.
TRessourcesGrilles& TImprimableEmploi::Grilles() const { return static_cast<TRessourcesGrilles&>(*Sources); }

// A document starts on page 1 and wherever the resource or its kind differs from the previous
// page: pages for A, A, B give nouveau true, false, true. A page without a resource gives an empty
// name and leaves nouveau false.
std::string TImprimableEmploi::GetNomDocument(std::int32_t page, bool& nouveau) {
  nouveau = false;
  std::uint32_t r = 0, rp = 0;
  std::uint8_t g = 0, gp = 0;
  const TRessourcesGrilles& s = Grilles();
  if (!s.RessourceDePage(page, r, g)) return {};
  // The order of the tests matters: page 1 never looks up page 0, and rp and gp are compared only
  // after the lookup of the previous page has succeeded.
  nouveau = page <= 1 || !s.RessourceDePage(page - 1, rp, gp) || rp != r || gp != g;
  return NomDocumentRessourceImp(Grilles().GetBase(), r, g);
}

// Changes the canvas font in place and does not restore it, so each caller keeps a copy and puts
// it back. Call it before measuring as well as before drawing, since text widths depend on the
// current font.
void TImprimableEmploi::PoliceCommentaire(TCanevasImp& c, bool gras) const {
  const TOptionsImprimable& o = Options();
  c.Police.Nom = o.PoliceCommentaire.Nom;
  c.Police.Hauteur = -o.PoliceCommentaire.GetTaillePixels(Rapport.Convertisseur());
  c.Police.Gras = gras;
  c.Police.Italique = c.Police.Souligne = c.Police.Barre = false;
  c.Police.Orientation = 0;
  c.Police.Couleur = ieNoir;
}

// Works downwards through the block: title, then the optional teacher line with its margin, then
// the lower margin. Gaps are made by setting a line height and advancing one line, so each
// SetHauteurLigne must come before the AvancerLignes or RectangleLignes that uses it.
void TImprimableEmploi::DessinerTitreGrille(TBlocImpression& bloc) {
  TOptionsImprimableEmploi& o = GetOptionsEmploi();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  const TRenduTitre& t = o.RenduTitre;
  (void)DessinerLigneTitre(bloc, [&](std::int32_t niveau) { return Sources->TitreGrille(o, niveau); }, false);

  std::uint32_t ressource = 0;
  std::uint8_t genre = 0;
  ressource = Grilles().GetRessourceCourante();
  genre = Grilles().GetGenreCourant();
  // The long form decides whether there is a teacher line at all; without one neither the line nor
  // its margin takes any height.
  if (!RognerImp(LibelleProfesseursPrincipauxImp(Grilles().GetBase(), ressource, genre, o.InfosComplementaires, 0))
           .empty()) {
    bloc.SetHauteurLigne(std::max(t.MargeSousTitre.MargeEnPixels(1, conv), 1));
    bloc.AvancerLignes(1, false);
    PoliceCommentaire(c, false);
    std::string ligne;
    // Tries long, short, then shortest and stops at the first that fits. If none fits, ligne keeps
    // the shortest form, and DessinerTexteAjuste is given the minimum font size to work with.
    for (std::uint8_t l = 0; l <= 2; ++l) {
      ligne = LibelleProfesseursPrincipauxImp(Grilles().GetBase(), ressource, genre, o.InfosComplementaires, l);
      if (c.LargeurTexte(ligne) <= bloc.Largeur) break;
    }
    bloc.SetHauteurLigne(o.HauteurLigneCommentaire(conv));
    DessinerTexteAjuste(c, bloc.RectangleLignes(0, 1), ".", true, AlignCentreV, AlignCentreH,
                        o.PoliceCommentaire.GetTailleMinPixels(conv), ligne);
    bloc.AvancerLignes(1, false);
  }
  // The lower margin is at least one pixel and is added with or without a teacher line.
  bloc.SetHauteurLigne(std::max(t.MargeTitre.MargeEnPixels(1, conv), 1));
  bloc.AvancerLignes(1, false);
  c.Police = garde;
}

// The option alone is not enough: at least one of the two priority marks must also be displayed,
// otherwise there would be nothing to explain.
bool TImprimableEmploi::AvecLegende() const {
  return GetOptionsEmploi().LegendePriorite &&
         (Options().RenduGrille->Disponibilites & (MarquePriorite1 | MarquePriorite2)) != 0;
}

// Builds the lines without drawing them. The kind comes from the course set, not from the current
// resource, and a kind without its own case gets the footer text only. It reads commentaire_ but
// never creates it, so the team lines are right only after NombreLignesPied has built it for this
// grid.
TImprimableEmploi::TPied TImprimableEmploi::ComposerPied(TBlocImpression& bloc, TCoursDansGrille& cours) {
  TOptionsImprimableEmploi& o = GetOptionsEmploi();
  TNetBase* base = Grilles().GetBase();
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  // Set before any wrapping: DecouperLignes measures with the canvas font, which has to be the one
  // DessinerPied later draws with, or lines would be cut at the wrong places.
  PoliceCommentaire(c, false);
  std::uint32_t ressource = 0;
  std::uint8_t genre = 0;
  ieRessource(cours, ressource, genre);
  const std::uint16_t infos = o.InfosComplementaires.Infos;
  const auto avec = [&](TypeInfoComplementaireEmploi i) { return (infos & BitInfo(i)) != 0; };
  const std::string& f = o.PiedGrilles;
  TPied pied;
  // Blank text adds no line, so an empty information field leaves no gap. The width passed is at
  // least 1 even for a block without width.
  const auto ajouter = [&](const std::string& texte, std::string_view separateurs) {
    if (RognerImp(texte).empty()) return;
    std::vector<std::string> lignes;
    TDessinImp::DecouperLignes(c, texte, &lignes, separateurs, std::max(bloc.Largeur, 1));
    for (std::string& l : lignes) pied.Lignes.push_back({std::move(l)});
  };
  // The footer text is one centred line and is not wrapped, unlike the texts that go through
  // ajouter.
  const auto ajouterPied = [&] {
    if (!f.empty()) pied.Lignes.push_back({f, false, true});
  };
  switch (genre) {
    case ProfesseurImp: {
      // The legend shares its line with the footer text when both fit. Otherwise the legend line
      // carries an empty text and the footer follows on its own line, which makes two lines to
      // count instead of one.
      if (AvecLegende()) {
        const bool tient = PiedTientApresLegende(c, bloc.Rect.Left, bloc.Rect.Left + bloc.Largeur);
        // Measuring the legend sets the canvas font itself, so the comment font is applied again
        // before the wrapping below.
        PoliceCommentaire(c, false);
        pied.Lignes.push_back({tient ? f : std::string(), true, false});
        if (!tient) ajouterPied();
      } else
        ajouterPied();
      // A value of -1 tells LibelleServicesImp to use the teacher's service. The grid's total
      // replaces it only for a print by week whose course set is a TCoursDansGrilleEmploi.
      std::int64_t duree = -1;
      if (o.ParSemaine)
        if (auto* e = dynamic_cast<TCoursDansGrilleEmploi*>(&cours)) duree = e->DureeTotale();
      // TexteHSA is optional and calling an empty std::function throws, hence the test; without it
      // the figure is an empty text.
      if ((infos & (BitInfo(impInfoDureeService) | BitInfo(impInfoAHE) | BitInfo(impInfoHSA))) != 0)
        ajouter(LibelleServicesImp(base, ressource, infos, duree, TexteHSA ? TexteHSA(ressource) : std::string()),
                ";");
      if (avec(impInfoInfos)) ajouter(LibelleInformationImp(base, ressource, genre), " ");
      if (avec(impInfoComposantesGroupes))
        if (auto* e = dynamic_cast<TCoursDansGrilleEmploi*>(&cours)) {
          // Groups are strung together, as in "[G1]: 4A(24), 4B(25);  ". Only ";" is passed as a
          // separator, so the commas inside one group's composition are not offered as places to
          // cut.
          std::string t;
          for (std::uint32_t g : e->GroupesDesCours())
            t += "[" + TAccesGroupes::GetNom(base, g) + "]: " +
                 LibelleCompositionImp(base, g, avec(impInfoEffectifComposantes)) + ";  ";
          ajouter(t, ";");
        }
      break;
    }
    case GroupeImp:
      ajouterPied();
      // For a single group the commas between components become the cutting points.
      if (avec(impInfoComposantesGroupes))
        ajouter(LibelleCompositionImp(base, ressource, avec(impInfoEffectifComposantes)), ",");
      break;
    case ClasseImp:
    case EleveImp:
      ajouterPied();
      if (avec(impInfoInfos)) ajouter(LibelleInformationImp(base, ressource, genre), " ");
      // The team adds a number of lines, not texts: its members are laid out in columns by
      // DessinerPied, below the lines listed here.
      if (avec(impInfoEquipePedagogique) && commentaire_ != nullptr) pied.LignesEquipe = commentaire_->NombreLignes();
      break;
    default:
      ajouterPied();
      break;
  }
  c.Police = garde;
  return pied;
}

// Besides counting, this prepares the state DessinerPied uses. The count leaves out the small gap
// DessinerPied puts above the first line.
std::int32_t TImprimableEmploi::NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours,
                                                 std::int32_t& colonnes) {
  TOptionsImprimableEmploi& o = GetOptionsEmploi();
  colonnes = 1;
  // Dropped first, so a grid without a team never shows the team of the grid before it.
  commentaire_.reset();
  std::uint32_t ressource = 0;
  std::uint8_t genre = 0;
  ieRessource(cours, ressource, genre);
  if ((genre == ClasseImp || genre == EleveImp) && o.InfosComplementaires.Avec(impInfoEquipePedagogique)) {
    // This variant also receives the grid's rendering settings and weeks, which the plain one does
    // without.
    if (o.InfosComplementaires.Avec(impInfoEquipeSelonCoursAffiches))
      commentaire_ = std::make_unique<TCommentaireEquipePedagogiqueGrille>(Grilles().GetBase(), ressource, *o.RenduGrille, o,
                                                                           Grilles().GetSemaines(), genre);
    else
      commentaire_ = std::make_unique<TCommentaireEquipePedagogique>(Grilles().GetBase(), ressource, o, genre);
    // The order is fixed: fill the team, set the comment font, lay it out at the block's width,
    // and only then read the number of columns.
    commentaire_->Remplir();
    TCanevasImp& c = *bloc.Canevas;
    const TPoliceImp garde = c.Police;
    PoliceCommentaire(c, false);
    commentaire_->Disposer(c, bloc.Largeur);
    c.Police = garde;
    // A team that yields no column leaves colonnes at 1, so the caller never gets zero.
    if (commentaire_->NombreColonnes() > 0) colonnes = commentaire_->NombreColonnes();
  }
  // Has to follow the building of the team, because ComposerPied asks it for its number of lines.
  const TPied pied = ComposerPied(bloc, cours);
  return static_cast<std::int32_t>(pied.Lignes.size()) + pied.LignesEquipe;
}

// Composes the lines again instead of keeping them from the count; commentaire_ is the one thing
// carried over from NombreLignesPied.
void TImprimableEmploi::DessinerPied(TBlocImpression& bloc, TCoursDansGrille& cours) {
  const TOptionsImprimableEmploi& o = GetOptionsEmploi();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  const TPied pied = ComposerPied(bloc, cours);
  bloc.SetHauteurLigne(std::max(TMargeVerticale(0.05).MargeEnPixels(1, conv), 1));
  bloc.AvancerLignes(1, false);
  bloc.SetHauteurLigne(o.HauteurLigneCommentaire(conv));
  std::int32_t ligne = 0;
  for (const TLignePied& l : pied.Lignes) {
    // Rows are numbered from the block's cursor, which stays put during the loop; the sides are
    // then set to the block's full width.
    TRect r = bloc.RectangleLignes(ligne++, 1);
    r.Left = bloc.Rect.Left, r.Right = bloc.Rect.Left + bloc.Largeur;
    if (l.Legende) {
      TRect reste = r;
      // Drawing the legend moves reste.Left past it, so the footer text is centred in the space
      // that remains and not across the whole line.
      DessinerLegendePriorites(c, reste, false);
      if (!l.Texte.empty()) {
        PoliceCommentaire(c, false);
        TDessinImp::DessinerTexte(c, reste, ".", true, AlignCentreV, AlignCentreH, l.Texte);
      }
      continue;
    }
    PoliceCommentaire(c, false);
    TDessinImp::DessinerTexte(c, r, ".", true, AlignCentreV, l.Centree ? AlignCentreH : AlignGauche, l.Texte);
  }
  if (commentaire_ != nullptr && pied.LignesEquipe > 0) {
    const TCommentaireEquipePedagogique& e = *commentaire_;
    const std::int32_t colonnes = std::max(e.NombreColonnes(), 1), lignes = std::max(e.NombreLignes(), 1);
    // Integer division: a width of 500 in 3 columns gives 166 each, and the 2 pixels left over
    // stay blank on the right.
    const std::int32_t largeur = bloc.Largeur / colonnes;
    for (std::int32_t i = 1; i <= e.NombreMembres(); ++i) {
      // Members count from 1 and fill row by row. With 3 columns, member 5 goes to row 1, column
      // 1, both counted from 0.
      const std::int32_t rang = (i - 1) / colonnes, colonne = (i - 1) % colonnes;
      // Stops at the number of rows that was reserved, so nothing is drawn below the counted
      // height.
      if (rang >= lignes) break;
      TRect r = bloc.RectangleLignes(ligne + rang, 1);
      r.Left = bloc.Rect.Left + colonne * largeur, r.Right = r.Left + largeur;
      // Draws a piece and moves the cell's left edge past it, so the next piece follows directly.
      // The width is taken while the same font is set, which matters because the bold subject is
      // wider. Once the cell is used up, further pieces are skipped.
      const auto morceau = [&](const std::string& texte, bool gras) {
        if (texte.empty() || r.Left >= r.Right) return;
        PoliceCommentaire(c, gras);
        TDessinImp::DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, texte);
        r.Left += c.LargeurTexte(texte);
      };
      if (e.AvecMatieres()) morceau(e.GetDiscipline(i), true);
      morceau(e.GetNom(i), false);
      if (e.AvecHeures()) morceau(e.GetDuree(i), false);
    }
  }
  c.Police = garde;
}

// The base method copies only the font name to PoliceTranches; its wanted and minimum sizes are
// taken from the main font here.
void TImprimableEmploi::AppliquerPolices() {
  TImprimableGrilleZOK::AppliquerPolices();
  TOptionsImprimableGrille& o = Options();
  o.PoliceTranches.TailleSouhaitee = o.Police.TailleSouhaitee;
  o.PoliceTranches.TailleMin = o.Police.TailleMin;
}

}  // namespace brevanor
