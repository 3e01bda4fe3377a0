#include "print/daily/CoursNonAssuresImp.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"
#include "print/framework/ImpressionDessin.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

TSourceCoursNonAssures& SourceCoursNonAssures() {
  static TSourceCoursNonAssures source;
  return source;
}

BV_DEFINIR_CLASSE(TListeCoursNonAssures, TListe)
BV_DEFINIR_CLASSE(TImprimableCoursNonAssures, TImprimableSourcesListes)

namespace {

constexpr TChaineDeRessource RS_CnaProfesseurs{"impZOK_CoursNonAssures_RS_Professeurs", "Professeurs"};
constexpr TChaineDeRessource RS_CnaIssues{"impZOK_CoursNonAssures_RS_Issues", "A donné lieu à ..."};
constexpr TChaineDeRessource RS_CnaCoursNonAssures{"impZOK_CoursNonAssures_RS_CoursNonAssures", "Cours non assurés"};
constexpr TChaineDeRessource RS_CnaTous{"impZOK_CoursNonAssures_RS_TousLesCoursNonAssures",
                                     "tous (annulations + absences)"};
constexpr TChaineDeRessource RS_CnaProfesseurs14{"impZOK_CoursNonAssures_RS_UniquementsCoursAbsencesProfs",
                                              "liés aux absences des professeurs"};
constexpr TChaineDeRessource RS_CnaClasses24{"impZOK_CoursNonAssures_RS_UniquementLesCoursAbsencesClasses",
                                          "liés aux absences des classes"};
constexpr TChaineDeRessource RS_CnaManuel{"TypeAff_CoursNonAssures_RS_Manuel", "Manuel"};

constexpr TColor cnaGris = 0x808080;

std::string cnaHeures(std::int32_t minutes) {
  std::string t;
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(minutes, t);
  return t;
}

std::string cnaTitre(std::int32_t id) {
  switch (id) {
    case 0: return TexteRessource(RS_CnaProfesseurs);
    case 1: return TraduireOuCle("FicAssurTitreColMatiere");
    case 2: return TraduireOuCle("FicAssurTitreColClasse");
    case 3: return TraduireOuCle("FicAssurTitreColSalle");
    case 4: return TraduireOuCle("FicAssurTitreColDuree");
    case 5: return TraduireOuCle("FicAssurTitreColD_Pond");
    case 6: return TraduireOuCle("FicAssurTitreColDate");
    case 7: return TraduireOuCle("FicAssurTitreColMotif");
    case 8: return TraduireOuCle("FicAssurTitreColStatut");
    case 9: return TexteRessource(RS_CnaIssues);
    default: return {};
  }
}

std::int32_t cnaPoids(std::int32_t id) {
  static constexpr std::int32_t poids[] = {50, 50, 50, 30, 0, 0, 50, 60, 10, 50};
  return id >= 0 && id < 10 ? poids[id] : 0;
}

}  // namespace

// ---- The print's model

TInfosImpressionCoursNonAssures::TInfosImpressionCoursNonAssures(const IInfosAffichageCoursNonAssures& affichage,
                                                                 const std::vector<std::uint32_t>& selection,
                                                                 bool details)
    : ModeleImp(affichage.NouveauModele()), SelectionImp(selection) {
  ModeleImp->DefinirReglages(affichage.Reglages());
  ModeleImp->DefinirProfondeur(4);
  ModeleImp->ViderLignes();
  ModeleImp->DefinirSelection(SelectionImp);
  ModeleImp->CalculerLignes();
  // What the display shows: its flags for the rows it has, every other row shown and expanded.
  std::map<std::string, std::pair<bool, bool>> etats;
  for (const TLigneCoursNonAssure& l : affichage.Lignes()) etats.emplace(l.Cle, std::pair{l.Visible, l.Deploye});
  std::vector<TLigneCoursNonAssure>& lignes = ModeleImp->Lignes();
  for (TLigneCoursNonAssure& l : lignes) {
    l.Visible = l.Deploye = true;
    if (const auto it = etats.find(l.Cle); it != etats.end()) std::tie(l.Visible, l.Deploye) = it->second;
  }
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i].Visible) Visibles.push_back(static_cast<std::int32_t>(i));
  if (!details) return;
  Detail = ModeleImp->CreerDetailCours();
  if (!Detail) return;
  for (std::int32_t i : Visibles) {
    const TLigneCoursNonAssure& l = lignes[static_cast<std::size_t>(i)];
    if (l.Genre == 3) Detail->AjouterCours(i, {l.Cours}, l.Ressource);
  }
}

std::int32_t TInfosImpressionCoursNonAssures::NombreLignes() const {
  std::int32_t n = static_cast<std::int32_t>(Visibles.size());
  if (Detail)
    for (std::int32_t i : Visibles) n += Detail->NombreLignes(i);
  return n;
}

bool TInfosImpressionCoursNonAssures::LireLigne(std::int32_t n, TLigneImprimee& ligne) const {
  ligne = {};
  const std::vector<TLigneCoursNonAssure>& lignes = ModeleImp->Lignes();
  std::int32_t reste = n;
  for (std::int32_t i : Visibles) {
    ligne.Ligne = &lignes[static_cast<std::size_t>(i)];
    if (reste == 1) return true;
    const std::int32_t details = Detail ? Detail->NombreLignes(i) : 0;
    if (reste <= 1 + details) {
      ligne.Detail = true;
      ligne.LigneDetail = Detail->Ligne(i, reste - 1);
      return true;
    }
    reste -= 1 + details;
  }
  ligne = {};
  return false;
}

TListeCoursNonAssures::TListeCoursNonAssures(std::unique_ptr<TInfosImpressionCoursNonAssures> infos)
    : TListe(CreerPossede<TColonnesImprimableListe>()), Infos(std::move(infos)) {
  // Each list begins a page and fills whole pages.
  Drapeaux = BlocNouvellePage | BlocHauteurEntiere;
}

// ---- Rules

std::int32_t NombreLignesTexteCNA(const TLigneCoursNonAssure& ligne) {
  if (ligne.Genre != 3) return 1;
  return std::max<std::int32_t>(
      1, static_cast<std::int32_t>(std::max(ligne.Motifs.size(), ligne.Statuts.size())));
}

std::vector<std::int32_t> ColonnesCoursNonAssures(bool classes, const TOptionsCNA& o) {
  std::vector<std::int32_t> c = classes ? std::vector<std::int32_t>{2, 1} : std::vector<std::int32_t>{0, 1, 2, 4, 5, 6};
  if (classes) {
    if (o.AvecProfesseurs) c.push_back(0);
    c.insert(c.end(), {3, 4, 6});
  }
  if (o.MotifsAutorises && o.AvecStatuts) c.push_back(8);
  if (o.MotifsAutorises && o.AvecMotifs) c.push_back(7);
  if (o.AvecADonneLieu) c.push_back(9);
  return c;
}

std::string TexteCauseCoursNonAssures(std::int32_t filtre) {
  std::string t = TexteRessource(RS_CnaCoursNonAssures) + " : ";
  switch (filtre) {
    case 31: return t + TexteRessource(RS_CnaTous);
    case 14: return t + TexteRessource(RS_CnaProfesseurs14);
    case 24: return t + TexteRessource(RS_CnaClasses24);
    default: return t;
  }
}

const char* ImageStatutCoursNonAssure(std::uint8_t statut) {
  switch (statut) {
    case 0: return "AbsAnnulation";
    case 1: return "AbsProfMotifAdministratif";
    case 2: return "AbsProfMotifPersonnel";
    case 3: return "AbsProfAccompagnement";
    default: return "AbsClasse";
  }
}

std::string TexteMotifCoursNonAssure(const TMotifCoursNonAssure& motif) {
  std::string t = motif.Statut == 0 ? TexteRessource(RS_CnaManuel) : motif.Nom;
  if (motif.Ressources.empty()) return t;
  t += " (";
  for (std::size_t i = 0; i < motif.Ressources.size(); ++i) t += (i > 0 ? ", " : "") + motif.Ressources[i];
  return t + ")";
}

// ---- Printable

TPossede<TOptionsImprimable> TImprimableCoursNonAssures::CreerOptionsImprimable() {
  return CreerPossede<TOptionsCNA>();
}

void TImprimableCoursNonAssures::AppliquerPolices() {
  if (Rapport.Contexte.Convertisseur) TImprimableListe::AppliquerPolices();
}

bool TImprimableCoursNonAssures::Classes() const { return Affichage != nullptr && Affichage->Reglages().Genre != 0; }

void TImprimableCoursNonAssures::Commencer() {
  Sources.Vider();
  if (Affichage != nullptr) {
    const bool details = OptionsCNA().DetailsVoulus();
    const std::vector<std::uint32_t> selection = Affichage->Selection();
    if (OptionsCNA().UneRessourceParPage) {
      for (std::uint32_t r : selection)
        Sources.Ajouter(CreerPossede<TListeCoursNonAssures>(
            std::make_unique<TInfosImpressionCoursNonAssures>(*Affichage, std::vector<std::uint32_t>{r}, details)));
    } else {
      Sources.Ajouter(CreerPossede<TListeCoursNonAssures>(
          std::make_unique<TInfosImpressionCoursNonAssures>(*Affichage, selection, details)));
    }
  }
  TImprimableListe::Commencer();
}

std::string TImprimableCoursNonAssures::GetNomDocument(std::int32_t page, bool& nouveau) {
  const std::uint8_t genre = Classes() ? GenreImpClasse : GenreImpProfesseur;
  return NomDocumentDePage(Noms, page, nouveau, [this, genre](std::int32_t p) -> std::optional<TRessourceImp> {
    const auto* l = dynamic_cast<const TListeCoursNonAssures*>(Sources.ListeDeLaPage(p));
    if (l == nullptr || l->Infos->Selection().empty()) return std::nullopt;
    return TRessourceImp{l->Infos->Selection().front(), genre};
  });
}

void TImprimableCoursNonAssures::PreparerColonnes(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr || bloc.Canevas == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  AppliquerPoliceListe(c);
  const std::int32_t w = c.LargeurTexte(" 9999h99 ");
  l->Colonnes->ViderColonnes();
  for (std::int32_t id : ColonnesCoursNonAssures(Classes(), OptionsCNA())) {
    if (id == 4 || id == 5)
      l->Colonnes->AjouterColonne(id, w, 0);
    else
      l->Colonnes->AjouterColonne(id, cnaPoids(id), ColonneExtensible);
  }
  (void)l->Colonnes->Etirer();
}

std::int32_t TImprimableCoursNonAssures::HauteurEnTeteListe(TBlocImpression& bloc) { return 4 * bloc.HauteurLigne; }

void TImprimableCoursNonAssures::DessinerEnTeteListe(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr || bloc.Canevas == nullptr || Affichage == nullptr) return;
  const TReglagesCoursNonAssures r = Affichage->Reglages();
  DessinerPeriode(bloc, r.PremiereDate, r.DerniereDate, 2);
  TCanevasImp& c = *bloc.Canevas;
  c.Police.Gras = true;
  DessinerTexte(c, bloc.RectangleLignes(bloc.NombreLignes, 1), ".", true, AlignHaut, AlignGauche,
                TexteCauseCoursNonAssures(r.FiltreCause));
  bloc.AvancerLignes(1, true);
  DessinerTitresTextes(bloc, *l, cnaTitre);
}

bool TImprimableCoursNonAssures::DessinerElements(TBlocImpression& bloc) {
  TListeCoursNonAssures* l = ListeCNA();
  if (l == nullptr || bloc.Canevas == nullptr) return false;
  bool dessine = false;
  while (!l->LignesFinies()) {
    TInfosImpressionCoursNonAssures::TLigneImprimee ligne;
    if (!l->Infos->LireLigne(l->LigneCourante + 1, ligne)) break;
    const std::int32_t lignes = ligne.Detail ? 2 : NombreLignesTexteCNA(*ligne.Ligne);
    if (!LignesTiennent(bloc, lignes)) break;
    if (ligne.Detail)
      DessinerDetail(bloc, *l, ligne.LigneDetail);
    else
      DessinerLigne(bloc, *l, *ligne.Ligne);
    l->LigneSuivante();
    dessine = true;
  }
  FermerTableau(bloc, *l);
  AppliquerPoliceListe(*bloc.Canevas);
  // A row that does not fit even under an empty page's header draws nothing: the framework
  // then ends the run rather than asking for it again.
  return dessine;
}

void TImprimableCoursNonAssures::DessinerLigne(TBlocImpression& bloc, TListe& l, const TLigneCoursNonAssure& ligne) {
  TCanevasImp& c = *bloc.Canevas;
  const std::uint8_t k = ligne.Genre;
  const bool classes = Classes();
  const std::int32_t hauteur = NombreLignesTexteCNA(ligne);
  const TCouleursGenre couleurs = CouleursGenre(k == 0 ? 3 : k == 1 ? 2 : k == 2 ? 1 : 0);
  const std::int32_t n = l.Colonnes->NombreColonnes();
  const std::int32_t indiceDuree = l.Colonnes->IndiceColonne(4);
  const bool groupe = k <= 1;
  const bool occurrence = k == 3;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t id = l.Colonnes->Colonne(i).Identifiant;
    TRect r = Cellule(bloc, l, i, 1);
    std::string texte;
    std::uint8_t horizontal = AlignGauche;
    std::uint8_t cotes = CotesTous;
    TColor fond = couleurs.Fond, encre = couleurs.Texte;
    const auto gris = [&] { encre = cnaGris; };
    // The label's cell of a resource or class row runs to the duration's column.
    const auto libelle = [&] {
      if (groupe) {
        texte = ligne.Libelle;
        r = Cellule(bloc, l, i, std::max(1, indiceDuree - i + 1));
      } else {
        texte = ligne.Libelle;
        gris();
        if (k == 2) fond = clWhite;
        cotes = CotesGaucheDroite;
      }
    };
    const auto autres = [&] {
      texte = ligne.AutresRessources;
      if (occurrence) {
        gris();
        cotes = BordureHaut | CotesGaucheDroite;
      }
    };
    bool sauter = false;
    switch (id) {
      case 0:
        if (!classes) libelle();
        else if (groupe) sauter = true;
        else autres();
        break;
      case 1:
        if (groupe) {
          sauter = true;
        } else {
          texte = ligne.Matiere;
          if (occurrence) {
            gris();
            cotes = BordureHaut | CotesGaucheDroite;
          }
        }
        break;
      case 2:
        if (classes) {
          if (occurrence) cotes = CotesGaucheDroite;
          else libelle();
        } else if (groupe) {
          sauter = true;
        } else {
          autres();
        }
        break;
      case 3:
        if (groupe) sauter = true;
        else if (occurrence) texte = ligne.Salles;
        break;
      case 4:
        texte = cnaHeures(ligne.Minutes);
        horizontal = AlignDroite;
        break;
      case 5:
        texte = cnaHeures(ligne.MinutesPonderees);
        horizontal = AlignDroite;
        break;
      case 6:
        if (occurrence) texte = ligne.Place;
        break;
      case 9:
        if (occurrence) texte = ligne.NombreDonneLieu > 1 ? std::string("+++")
                                : ligne.NombreDonneLieu == 1 ? ligne.TexteDonneLieu
                                                             : std::string();
        break;
      default: break;
    }
    if (sauter) continue;
    AppliquerPoliceListe(c);
    c.Police.Gras = !occurrence;
    if (fond != clWhite) TDessinImp::Remplir(c, r, fond);
    c.Police.Couleur = encre;
    if (occurrence && id == 7) {
      for (std::size_t m = 0; m < ligne.Motifs.size(); ++m) {
        const TMotifCoursNonAssure& motif = ligne.Motifs[m];
        TRect rl = r;
        rl.Top += static_cast<std::int32_t>(m) * bloc.HauteurLigne;
        rl.Bottom += static_cast<std::int32_t>(m) * bloc.HauteurLigne;
        DessinerCarreEtTexte(c, rl, !EstNoirEtBlanc() && motif.Statut != 0, motif.Couleur, 0.8,
                             TexteMotifCoursNonAssure(motif));
      }
    } else if (occurrence && id == 8) {
      for (std::size_t s = 0; s < ligne.Statuts.size(); ++s) {
        const std::int32_t h = r.Bottom - r.Top;
        const std::int32_t haut = r.Top + static_cast<std::int32_t>(s) * bloc.HauteurLigne;
        DessinerImageCarree(c, TRect{r.Left, haut, r.Left + h, haut + h}, 0.875,
                            ImageStatutCoursNonAssure(ligne.Statuts[s]), clWhite);
      }
    } else {
      DessinerTexte(c, r, ".", true, AlignCentreV, horizontal, texte);
    }
    if (occurrence && id == 0 && EstCoEnseignement && EstCoEnseignement(ligne.Cours)) {
      const std::int32_t h = r.Bottom - r.Top;
      DessinerImageCarree(c, TRect{r.Right - h, r.Top, r.Right, r.Bottom}, 0.875, "CoursCoEnseignement", clWhite);
    }
    TRect cadre = r;
    if (occurrence) cadre.Bottom += (hauteur - 1) * bloc.HauteurLigne;
    TImprimableOldListe::DessinerBordures(c, cadre, clBlack, cotes);
  }
  bloc.AvancerLignes(hauteur, true);
  AppliquerPoliceListe(c);
}

void TImprimableCoursNonAssures::DessinerDetail(TBlocImpression& bloc, TListe& l, const TLigneDetailCours& d) {
  TCanevasImp& c = *bloc.Canevas;
  const std::int32_t total = l.Colonnes->NombreColonnes();
  const std::int32_t n = std::max(0, l.Colonnes->IndiceColonne(Classes() ? 3 : 4));
  for (std::int32_t i = 0; i < n; ++i)
    TImprimableOldListe::DessinerBordures(c, Cellule(bloc, l, i, 1, 2), clBlack, CotesGaucheDroite);
  AppliquerPoliceListe(c);
  c.Police.Italique = true;
  const TRect r = Cellule(bloc, l, n, total - n);
  const std::string tete = d.Libelle + " : ";
  DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, tete + d.Place + " - " + d.Duree);
  TImprimableOldListe::DessinerBordures(c, r, clBlack, CotesGaucheDroite);
  bloc.AvancerLignes(1, true);
  const TRect r2 = Cellule(bloc, l, n, total - n);
  TRect texte = r2;
  texte.Left = std::min(r2.Right, r2.Left + c.LargeurTexte(tete));
  std::string contenu;
  for (const std::string* s : {&d.Matiere, &d.Professeurs, &d.Classes, &d.Salles})
    if (!s->empty()) contenu += (contenu.empty() ? "" : " - ") + *s;
  DessinerTexte(c, texte, ".", true, AlignCentreV, AlignGauche, contenu);
  TImprimableOldListe::DessinerBordures(c, r2, clBlack, CotesGaucheDroite);
  bloc.AvancerLignes(1, true);
  AppliquerPoliceListe(c);
}

// ---- Run

bool ImprimerCoursNonAssures(TRapportListeZOK& rapport, TImprimableCoursNonAssures& imprimable,
                             const IInfosAffichageCoursNonAssures& affichage, bool apercu) {
  TOptionsCNA& o = imprimable.OptionsCNA();
  struct TGarde {
    bool& Option;
    const bool Valeur;
    ~TGarde() { Option = Valeur; }
  } garde{o.UneRessourceParPage, o.UneRessourceParPage};
  if (imprimable.EstUnDocumentParRessource()) o.UneRessourceParPage = true;
  imprimable.Affichage = &affichage;
  return rapport.Lancer(apercu);
}

}  // namespace brevanor
