/*
 * Prints the class service preparation in two stages: rows of a preparation table become blocks of
 * text, then a printable draws them cell by cell in ten columns. On showing, the dialog creates
 * the column report and its printable and announces how many classes each choice covers. On
 * printing, it builds the blocks, has them laid out as lines stored in the printable, and passes
 * the line count to the report. The report moves the printable to a line through AllerALigne
 * before its cells are drawn, so the lines have to be in place before printing starts.
 */
#include "forecast/servicedisplays/FicheImpPreparationServiceClasse.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "forecast/windows/FicheImpServicesClassesPrev.h"
#include "forecast/windows/models/PreparationServices.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/forecast/NiveauxPrevision.h"
#include "print/outputs/ModuleImpressionListes.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {

constexpr std::uint8_t fipTous = BordureHaut | BordureDroite | BordureBas | BordureGauche;
constexpr std::uint8_t fipGenreClasses = 3;

}  // namespace

// Rows are read from 1 in display order, and the first null row ends the block. A header row
// carries just its title and the two flags; its Textes stay unset, which works because Cellule
// draws group titles without reading them.
TBlocImpPreparation BlocImpPreparation(TNetBase* base, const TTablePreparation& table, std::string titre, bool propres) {
  TBlocImpPreparation bloc;
  bloc.Titre = std::move(titre);
  for (std::size_t p = 1; p <= table.NombreLignes(); ++p) {
    const TLignePreparation* l = table.LigneAffichee(p);
    if (l == nullptr) break;
    // The reference points into the vector and holds until the next emplace_back, so it must not
    // be kept beyond this turn of the loop.
    TRangImpPreparation& r = bloc.Rangs.emplace_back();
    if (l->EstEntete()) {
      r.TitreGroupe = r.EstPere = true;
      r.Titre = table.TexteEntete(*l);
      continue;
    }
    r.EstPere = l->EstPere;
    r.Actif = l->Actif;
    r.AvecFils = l->NombreDeFils > 0;
    // The order is that of the printed columns: Textes[0] goes to column 2 and Textes[8] to column
    // 10, column 1 being kept for the state. A new text in the middle would shift the columns
    // after it and the indexes 7 and 8 used below. The pupil duration is filled on parent rows
    // alone.
    r.Textes = {table.TexteMatiere(*l),        TTablePreparation::TexteModalite(*l),
                l->EstPere ? table.TexteDureeEleve(*l) : std::string(), table.TexteDureeClasse(*l),
                table.TexteDureeReduite(*l),   table.TexteDureeDedoublee(*l),
                table.TextePonderation(*l),    table.TexteNombreCours(*l),
                TexteDureesCoursImpPreparation(base, l->DureesCours, l->PeriodesCours)};
    if (propres) {
      // Replaces the course count and durations taken from the row with values computed from the
      // row's first service. A count of zero becomes "-", which Cellule recognises and centres.
      const TCoursImpPreparation cours = CoursImpPreparationDuService(base, l->PremierService());
      r.Textes[7] = cours.Nombre == 0 ? "-" : std::to_string(cours.Nombre);
      r.Textes[8] = TexteDureesCoursImpPreparation(base, cours.Minutes, cours.Quinzaine);
    }
  }
  return bloc;
}

std::string TitreClasseImpPreparation(TNetBase* base, std::uint32_t classe) {
  return TraduireOuCle("FicImpPreparationServiceClasseServiceDeLaClasse") + " " + TAccesClasses::GetNom(base, classe) +
         " : " + TexteMEFsClasse(base, classe);
}

// No class gives an empty title and one class gives its own title. With several, the last class
// alone decides: its level names the title, or the wording without level is used if it has none.
std::string TitreSelectionImpPreparation(TNetBase* base, const std::vector<std::uint32_t>& classes) {
  if (classes.empty()) return {};
  const std::uint32_t courante = classes.back();
  if (classes.size() == 1) return TitreClasseImpPreparation(base, courante);
  if (!TAccesClasses::ANiveau(base, courante))
    return TraduireOuCle("FicImpPreparationServiceClasseServicePourLesClassesSansNiveau");
  return TraduireOuCle("FicImpPreparationServiceClasseServiceDuNiveau") + " " +
         TNiveau::Libelle(base, TAccesClasses::GetNiveau(base, courante));
}

// Each class is stored as (level rank, name, index), so the plain tuple sort gives the printing
// order and the index settles equal names. For example (1, "B", 4), (1, "A", 9) and (0, "C", 2)
// come out as 2, 9, 4. Classes that can't be read, are empty or have no level are left out.
std::vector<std::uint32_t> ClassesImpPreparation(TNetBase* base) {
  std::vector<std::tuple<std::uint32_t, std::string, std::uint32_t>> classes;
  (void)TAccesClasses::PourChaque(base, [&](std::uint32_t c) {
    TypeClasse l;
    if (TAccesClasses::LireArticle(base, c, l) && !TAccesClasses::EstVideArticle(l) && TAccesClasses::ANiveau(base, c))
      classes.emplace_back(RangNiveau(base, l.Niveau), TAccesClasses::GetNom(base, c), c);
    return false;
  });
  std::sort(classes.begin(), classes.end());
  std::vector<std::uint32_t> r;
  for (const auto& c : classes) r.push_back(std::get<2>(c));
  return r;
}

std::vector<TBlocImpPreparation> BlocsImpPreparation(TNetBase* base, bool extraction,
                                                     const std::vector<std::uint32_t>& selection) {
  std::vector<TBlocImpPreparation> blocs;
  const TSessionPrevision& s = SessionPrevision(base);
  if (extraction) {
    // Each class in a table of the print's own: the display's rows stay as they are.
    for (const std::uint32_t classe : ClassesImpPreparation(base)) {
      TTablePreparation table(base);
      // The table is filled for one class at a time, with the sort column held in the session, so
      // each class gets a block and a title of its own.
      table.Remplir({classe}, true, s.ColonneTriPreparation);
      blocs.push_back(BlocImpPreparation(base, table, TitreClasseImpPreparation(base, classe), true));
    }
  } else if (s.TablePreparation != nullptr) {
    // Passing false keeps the course counts and durations of the displayed rows. Without a
    // displayed table the result is empty, and Executer then refuses to print.
    blocs.push_back(BlocImpPreparation(base, *s.TablePreparation, TitreSelectionImpPreparation(base, selection), false));
  }
  return blocs;
}

// ---- Printable

BV_DEFINIR_CLASSE(TImprimablePreparationServiceClasse, TImprimableOldListe)

TImprimablePreparationServiceClasse::~TImprimablePreparationServiceClasse() = default;

void TImprimablePreparationServiceClasse::DefinirColonnes() {
  const std::array<std::int32_t, ColonnesImpPreparation> largeurs = LargeursImpPreparation(EstNoirEtBlanc());
  // The column widths are expressed for a total of 2100 and scaled to the printable width. With
  // LargeurImprimable() at 190 the factor is 1900 / 2100, about 0.905, and a width of 100 becomes
  // 90 after rounding.
  const double facteur = LargeurImprimable() * 10 / 2100.0;
  // Each column captures its own index by value, and Cellule uses it to pick the text and
  // background. The closures also capture this, so the columns must not be drawn after the
  // printable is gone.
  for (std::size_t i = 0; i < ColonnesImpPreparation; ++i)
    AjouterColonneDessin(
        [this, i](TImprimableOldListe&, std::int32_t, bool, bool, const TRect& r, TCanevasImp& c) { Cellule(i, r, c); },
        static_cast<std::int32_t>(std::lround(largeurs[i] * facteur)));
}

// Draws one column of the line chosen by AllerALigne. Courante counts from 1, so its initial 0,
// like a number past the end, draws nothing. The method runs once per column: content spanning
// several columns is drawn by its first column with a widened rectangle, and the others return at
// once so as not to paint over it.
void TImprimablePreparationServiceClasse::Cellule(std::size_t k, const TRect& cellule, TCanevasImp& c) {
  if (Courante < 1 || static_cast<std::size_t>(Courante) > Lignes.size()) return;
  const TLigneImpPreparation& l = Lignes[static_cast<std::size_t>(Courante) - 1];
  const std::int32_t colonne = static_cast<std::int32_t>(k) + 1;
  TRect r = cellule;
  switch (l.Genre) {
    case LignePrepBlanche:
      return;
    case LignePrepTitre:
      if (colonne != 1) return;
      EtendueColonnes(r, 1, 10);
      DessinerCellule(c, r, true, clBlack, StyleGras, clWhite, 0, DT_VCENTER, l.Titre);
      return;
    case LignePrepAucunService:
      // The notice occupies columns 2 to 9, leaving columns 1 and 10 blank, with no border.
      if (colonne < 2 || colonne > 9) return;
      if (colonne == 2) {
        EtendueColonnes(r, 2, 9);
        DessinerCellule(c, r, true, clBlack, 0, clWhite, fipTous, DT_VCENTER, l.Titre);
      }
      return;
    case LignePrepEnTete: {
      // The last header covers columns 9 and 10, so column 10 draws nothing. This return also
      // keeps k within the nine entries of cles, whose last index is 8.
      if (colonne == 10) return;
      static constexpr const char* cles[] = {nullptr,
                                             "FicServiceClassePRVMatiere",
                                             "FicServiceClassePRVME",
                                             "FicImpPreparationServiceClasseHparEleve",
                                             "FicImpPreparationServiceClasseHenclasentière",
                                             "FicServiceClassePRVRed",
                                             "FicServiceClassePRVDdb",
                                             "FicServiceClassePRVHProf",
                                             "FicServiceClassePRVNbCours"};
      std::string texte = cles[k] != nullptr ? TraduireOuCle(cles[k]) : std::string();
      if (colonne == 9) EtendueColonnes(r, 9, 10);
      // The two duration headers switch to a shorter wording when the full one doesn't fit the
      // cell less the width of an "i" on each side. In a cell 60 wide with an "i" of 3, a text
      // wider than 54 is replaced.
      if ((colonne == 4 || colonne == 5) && Mesure != nullptr) {
        const std::int32_t i = c.LargeurTexte("i");
        if (c.LargeurTexte(texte) > r.Right - r.Left - 2 * i)
          texte = TraduireOuCle(colonne == 4 ? "FicServiceClassePRVEI" : "FicServiceClassePRVClas");
      }
      DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, fipTous, DT_CENTER | DT_VCENTER, texte);
      return;
    }
    case LignePrepRang:
      break;
  }
  if (l.TitreGroupe) {
    if (colonne != 1) return;
    EtendueColonnes(r, 1, 10);
    DessinerCellule(c, r, true, clWhite, StyleGras, l.Fonds[0], fipTous, DT_CENTER | DT_VCENTER, l.Titre);
    return;
  }
  // The lower bound of 1 protects the modulo below from a division by zero when the options give
  // no lines per page.
  const std::int32_t parPage = std::max(1, GetOptionsOldListe().NombreLignesParPage);
  const std::uint8_t style = l.Italique ? StyleItalique : 0;
  if (colonne == 1) {
    if (!l.EtatEnColonne1) {
      const bool bas = l.DerniereDuBloc || Courante % parPage == 0;
      DessinerFond(c, r, true, l.Fonds[0]);
      DessinerBordures(c, r, clBlack, BordureGauche | BordureDroite | (bas ? BordureBas : 0));
      return;
    }
    // In black and white the state is written as a word in place of the picture.
    if (EstNoirEtBlanc()) {
      DessinerCellule(c, r, true, clBlack, 0, l.Fonds[0], fipTous, DT_CENTER | DT_VCENTER,
                      TraduireOuCle(l.Actif ? "FicImpPreparationServiceClasseActif" : "FicImpPreparationServiceClasseInactif"));
      return;
    }
    DessinerFond(c, r, true, l.Fonds[0]);
    // The square is cut from a copy because the borders drawn last still need the full cell.
    TRect carre = r;
    CentrerCarre(carre, 0.95);
    DessinerImageListe(c, carre, l.Fonds[0], l.Actif ? static_cast<const IImageImp*>(ImageActive.get())
                                                     : static_cast<const IImageImp*>(ImageDesactive.get()));
    DessinerBordures(c, r, clBlack, fipTous);
    return;
  }
  // Column 2 is index 1 here, hence k - 1 for the text, whereas Fonds has an entry for column 1
  // too and is read with k.
  const std::string& texte = l.Textes[k - 1];
  // Columns 2 and 10 are left-aligned (format 0), column 3 is centred and the numeric ones go to
  // the right. A lone "-" is centred in whichever column it falls.
  std::uint32_t format = colonne == 2 || colonne == 10 ? 0u : colonne == 3 ? static_cast<std::uint32_t>(DT_CENTER)
                                                                          : static_cast<std::uint32_t>(DT_RIGHT);
  if (texte == "-") format = DT_CENTER;
  DessinerCellule(c, r, true, clBlack, style, l.Fonds[k], fipTous, format | DT_VCENTER, texte);
}

// ---- Dialog

TFicheImpPreparationServiceClasse::TFicheImpPreparationServiceClasse(TNetBase* base,
                                                                     const TEnvironnementImpressionListes& impression,
                                                                     QWidget* owner)
    : TFicheImpQuotidienne(impression, owner), Base(base) {
  // The null test comes first so that the classes are never read without a base. The message is
  // set when there is no class to extract.
  if (base == nullptr || ClassesImpPreparation(base).empty())
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
  // Default source of the selection, which a caller can replace. It gives an empty list without a
  // kit context or without selected resources of this kind; the resource array is read from 1.
  ClassesSelectionnees = [] {
    std::vector<std::uint32_t> classes;
    if (ContexteKit() == nullptr) return classes;
    TypeTableauIndices ressources;
    if (!RessourcesSelectionnees(fipGenreClasses, ressources)) return classes;
    for (std::uint32_t i = 1; i <= ressources.Nombre(); ++i) classes.push_back(ressources.Element(i));
    return classes;
  };
}

TFicheImpPreparationServiceClasse::~TFicheImpPreparationServiceClasse() { BVSkinFormImpressionClose(); }

TFicheImpPreparationServiceClasse* TFicheImpPreparationServiceClasse::Creer(TNetBase* base,
                                                                            const TEnvironnementImpressionListes& impression) {
  // The design registered under this class name is the one of TFicheImpFicheIdentite, so a change
  // to that function reaches this dialog too.
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpPreparationServiceClasse, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpPreparationServiceClasse>(base, impression);
}

void TFicheImpPreparationServiceClasse::FormShow() {
  // The report and printable are created once; a second pass would create another pair and lose
  // the pointers to the first.
  if (Affiche) return;
  Affiche = true;
  resize(553, 435);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpPreparationServiceClasseBarTitreFenetre")));
  RapportColonnes = &CreerRapportColonnes(true);
  ImprimableCourant = brevanor::Creer<TImprimablePreparationServiceClasse>(*RapportColonnes);
  ImprimableCourant->Mesure = RapportColonnes;
  // The call needs a colour set, but its result is not used here: the colours of the lines come
  // from TCouleursImpPreparation in Executer.
  TJeuxCouleurs inutile;
  PreparerImprimableServices(ImprimableCourant->ImageActive, ImprimableCourant->ImageDesactive, inutile);
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpPreparationServiceClasseListeServices");
  RapportColonnes->LireOptions(Sac());
  const TTablePreparation* table = SessionPrevision(Base).TablePreparation.get();
  const std::vector<std::uint32_t> selection = ClassesSelectionnees ? ClassesSelectionnees() : std::vector<std::uint32_t>{};
  // The selection counts as 0 without a displayed table, whatever is selected, because
  // BlocsImpPreparation would have no rows to print for it.
  QRVCLImprimante1->SetNombreSelection(table != nullptr ? static_cast<std::int32_t>(selection.size()) : 0, true);
  QRVCLImprimante1->SetNombreExtraction(static_cast<std::int32_t>(ClassesImpPreparation(Base).size()), true);
  MontrerPanneau();
}

// Rebuilds everything at each run, so the choice, the selection and the rows are those of the
// moment of printing. It returns false if the dialog was not shown yet, if there is no base, or if
// no block results.
bool TFicheImpPreparationServiceClasse::Executer(TRapportListeZOK&, std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || Base == nullptr) return false;
  TImprimablePreparationServiceClasse& imp = *ImprimableCourant;
  // Supplies the lines per page used for the layout below and stays alive until the method
  // returns, so it also covers the printing.
  const TMesureServices<TImprimablePreparationServiceClasse> mesure(imp, *RapportColonnes);
  TCouleursImpPreparation couleurs;
  couleurs.NoirEtBlanc = imp.EstNoirEtBlanc();
  const std::vector<TBlocImpPreparation> blocs = BlocsImpPreparation(
      Base, QRVCLImprimante1->Modele().ChoixDonnees() == ChoixImpExtraction,
      ClassesSelectionnees ? ClassesSelectionnees() : std::vector<std::uint32_t>{});
  if (blocs.empty()) return false;
  // The lines must be stored before ImprimerLignes: the report receives just their number, and
  // Cellule reads their content from here.
  imp.Lignes = LignesImpressionPreparation(blocs, mesure.LignesParPage, couleurs);
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(imp.Lignes.size()), bouton == 1);
}

// The base is asked for at each opening, not at registration, so the dialog gets the one current
// at that time. An empty function gives a null base, which the constructor turns into the "nothing
// to print" message.
void EnregistrerFicheImpPreparationServiceClasse(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(ClasseFicheImpPreparationServiceClasse, [base]() -> QWidget* {
    return TFicheImpPreparationServiceClasse::Creer(base ? base() : nullptr, EnvironnementImpressionProgramme());
  });
}

void RetirerFicheImpPreparationServiceClasse() { RetirerClasseFiche(ClasseFicheImpPreparationServiceClasse); }

}  // namespace brevanor
