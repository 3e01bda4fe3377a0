/*
 * Builds the initialisers that turn a generic selection window into a list of students or of
 * teachers. An initialiser fills the window state's row table, copies its index order into a
 * shared TOrdreLignes, then adds the columns, whose painters read that copy, and the window's
 * refresh handlers. Later changes follow the same path: the table is refilled or only sorted
 * again, the order copied, and the row count set to match. The closures keep references to the
 * window, its state and the base, which must therefore live as long as the columns do.
 */
#include "ui/coursedialogs/ListesSelectionPeintres.h"

#include <QActionGroup>
#include <QPainter>
#include <memory>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/OutilDuree.h"
#include "ui/coursedialogs/models/EtatListeSelection.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/controls/SaisieDateRectangle.h"
#include "ui/resources/ChoixEleveClasses.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "core/services/Qo.h"
#include "model/courses/Professeurs.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

QString plTexte(const std::string& t) { return QString::fromStdString(t); }

constexpr TColor plRouge = 0x0000FF, plNoir = 0x000000, plEnteteClasse = 0xE0D8C8;

// A column of a list: its name, width and header key (an option column: its number's title).
struct TColonneListe {
  // The name is more than a label: painters, sort keys, creation entries and the header click all
  // recognise a column by it. The student lists leave Titre null and get their headers from
  // plTitreEleves.
  const char* Nom;
  int Largeur;
  const char* Titre;
};

// The list's rows in index order (the student lists: index 1; the teachers: index 2).
// The painters keep their own copy, so that a table emptied at closing leaves nothing dangling.
struct TOrdreLignes {
  std::vector<TypeLigneListeSelection> Lignes;
  void Copier(const std::vector<const TypeLigneListeSelection*>& index) {
    Lignes.clear();
    // The rows are copied by value, since the index holds pointers into the table.
    for (const TypeLigneListeSelection* l : index) Lignes.push_back(*l);
  }
  // The row of a selected data row (the selection counts data rows from 1).
  const TypeLigneListeSelection* Choisie(std::uint32_t ligne) const {
    // With 3 rows, 3 gives the last one, while 0 and 4 give null.
    return ligne >= 1 && ligne <= Lignes.size() ? &Lignes[ligne - 1] : nullptr;
  }
  const TypeLigneListeSelection* Ligne(const TZoKCustomList* l, int r) const {
    // Takes off the fixed rows: with one of them, grid row 1 is entry 0 and the header gives -1,
    // hence null. Painters can thus be called for any row.
    const int n = r - l->FixedRows();
    return n >= 0 && n < static_cast<int>(Lignes.size()) ? &Lignes[static_cast<std::size_t>(n)] : nullptr;
  }
};

void plTitre(TZoKCustomList* l, const QString& texte, TRect& rect) {
  QPainter* p = l->Canevas();
  if (p == nullptr) return;
  // The font is copied from the painter, so the header keeps the list's family and size and gains
  // only the bold.
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  p->setPen(VersQColor(plNoir));
  DessinerTexteCellule(*p, rect, 2, 0, texte, DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX);
}

QString plTitreEleves(const TEtatListesEleves& e, const std::string& colonne) {
  // The header is built from the number now chosen for that column, so choosing another changes it
  // at the next paint.
  if (const int i = IndexColonneOption(colonne); i >= 0) {
    std::string t;
    TraduireFormat("FicLstSelectionOption_I", {e.Options[static_cast<std::size_t>(i)]}, t);
    return plTexte(t);
  }
  const char* cle = colonne == ColonneNom             ? "WinConstNom"
                    : colonne == ColonnePrenom        ? "FiclstSelectionPrenom"
                    : colonne == ColonneDateNaissance ? "FiclstSelectionDateNaissance"
                    : colonne == ColonneClasse        ? "FiclstSelectionClasse"
                                                      : "FiclstSelectionAutreOption";
  return plTexte(TraduireOuCle(cle));
}

// The count label: the number of student rows.
void plCompte(TFicheListeSelection& f) {
  TInfosLibelle& compte = f.ListeSelection->LibelleExtraction;
  if (compte.Libelle == nullptr) return;
  compte.Automatique = false;
  compte.SetCaption(QString::number(f.Etat().Lignes.NombreDeGenre(LigneSelectionEleve)));
  compte.SetVisible(true);
}

// The student list's rows rebuilt: the shown rows, the window's row count, the selection kept.
void plReconstruire(TFicheListeSelection& f, TNetBase* base, TOrdreLignes& ordre,
                    const std::function<void(TNetBase*, const TEtatListesEleves&, TTableLignesSelection&)>& remplir,
                    bool refaire) {
  TEtatListeSelection& etat = f.Etat();
  // The choice is kept as student numbers, because sorting, folding or filtering moves the rows.
  // It must be read through the old order, before ordre is copied again. Class rows are not kept.
  std::vector<std::uint32_t> choisis;
  for (int i = 0; i < f.ListeSelection->NombreLignesSelectionnees(); ++i)
    if (const TypeLigneListeSelection* l =
            ordre.Choisie(f.ListeSelection->LigneSelectionnee(i + 1)))
      if (l->Genre == LigneSelectionEleve) choisis.push_back(l->Numero);
  // The table is refilled from the base only when its content may change, as with a filter.
  // Folding a class or choosing an option number needs just the keys and the order.
  if (refaire) remplir(base, etat.Eleves, etat.Lignes);
  CalculerClesTri(base, etat.Eleves, etat.Lignes);
  // Copied after the keys are computed, as the index is ordered by them.
  ordre.Copier(etat.Lignes.Index1());
  f.NombreLignes = static_cast<int>(etat.Lignes.NombreAffichees());
  // At least one header row is counted: 30 shown rows make 31 grid rows even if the list reports
  // no fixed row.
  const int fixes = f.ListeSelection->FixedRows() > 0 ? f.ListeSelection->FixedRows() : 1;
  f.ListeSelection->SetRowCount(fixes + f.NombreLignes);
  f.ListeSelection->ViderSelection();
  // The ranks count from 0 and the selection from 1. A chosen student who is no longer shown has
  // no rank to select.
  for (const int r : RangsDesEleves(etat.Lignes, choisis)) f.ListeSelection->SelectionnerLigne(r + 1);
  f.MettreAJourValider();
  plCompte(f);
  f.ListeSelection->Invalidate();
}

// What a student list is made of beyond its columns: folding class rows, the option numbers'
// menu and the filters (the student list only), the creation row's entries.
struct TGenreListeEleves {
  // Decides whether a selected class row is treated as a fold click; the class rows themselves
  // come from the filling function.
  bool Classes = true;
  bool OptionsEtFiltres = false;
  // Null means no creation row. It is shared because the edit routine of each column keeps it.
  std::shared_ptr<TSaisiesCreationEleve> Creation;
};

// The window closed with OK by the creation row.
void plFermerOK(TFicheListeSelection& f) {
  // The result is set before hiding, so that it is already there for whoever reacts to the
  // closing.
  f.ModalResult = ResultatListeOK;
  f.hide();
}

// The edit routine of a column of the creation row.
TRappelEdition plRappelCreation(TFicheListeSelection* f, TNetBase* base, std::shared_ptr<TSaisiesCreationEleve> saisies,
                                const std::string& nom) {
  return [f, base, saisies, nom](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation&) {
    TEtatListesEleves& e = f->Etat().Eleves;
    // Common end of a typed entry: a student chosen or made closes the window with OK, an emptied
    // entry stops the editing, and in both the row is repainted. A refusal is handled by the
    // caller, which knows it beforehand.
    const auto fin = [&](TSuiteCreation suite) {
      if (suite == TSuiteCreation::Choisie) {
        continuer = false;
        plFermerOK(*f);
      } else if (suite == TSuiteCreation::Videe) {
        continuer = false;
      }
      l->update();
    };
    if (nom == ColonneClasse) {
      // Edited on a local copy and stored after acceptance, so that giving up leaves the former
      // class. A hook that is not installed counts as giving up.
      std::uint32_t classe = e.ClasseCreation;
      if (!saisies->ChoisirClasse || !saisies->ChoisirClasse(classe)) {
        continuer = false;
        return;
      }
      e.ClasseCreation = classe;
      l->update();
      return;
    }
    if (nom == ColonneDateNaissance) {
      // The date is the entry that triggers the creation: it goes straight to CreerDelegueCreation
      // with the name, first name and class already held in the state.
      double date = e.Creation.Date;
      if (!saisies->SaisirDate || !saisies->SaisirDate(l, c, r, date)) {
        continuer = false;
        return;
      }
      // A refused creation leaves the row as typed and the window open.
      const TSuiteCreation suite = CreerDelegueCreation(base, e, date);
      if (suite == TSuiteCreation::Refusee) continuer = false;
      fin(suite);
      return;
    }
    // The entry starts from the value shown in the row, so editing it again corrects the former
    // text.
    QString texte = plTexte(ValeurCreation(base, e, nom));
    if (!saisies->SaisirTexte || !saisies->SaisirTexte(l, c, r, texte)) {
      continuer = false;
      return;
    }
    if (nom == ColonneNom) {
      // The name alone may settle the matter: if the outcome is a student chosen, the window
      // closes without the other entries.
      const TSuiteCreation suite = SaisirNomCreation(base, e, texte.toStdString(), saisies->Identifier);
      if (suite == TSuiteCreation::Refusee) continuer = false;
      fin(suite);
    } else {
      // The first name is simply stored, and the editing goes on.
      SaisirPrenomCreation(e, texte.toStdString());
      l->update();
    }
  };
}

// The result runs later, when the window is set up, so it keeps its own copies of the columns and
// of the genre. The filling function is what tells one student list from another.
TInitialiseurListe plInitialiseurEleves(TNetBase* base, const std::vector<TColonneListe>& colonnes, int niveaux,
                                        void (*remplir)(TNetBase*, const TEtatListesEleves&, TTableLignesSelection&),
                                        TGenreListeEleves genre) {
  const bool classes = genre.Classes;
  return [=](TFicheListeSelection& f, void*) {
    TEtatListeSelection& etat = f.Etat();
    etat.Mode = ModeListeEleves;
    // Shared by the painters and the handlers: copying a new order into it is enough for the
    // painters to follow.
    auto ordre = std::make_shared<TOrdreLignes>();
    std::vector<std::string> noms;
    for (const TColonneListe& c : colonnes) noms.push_back(c.Nom);
    // The sort columns are fixed first, as the keys computed below depend on them.
    FixerColonnesTri(etat.Eleves, noms, niveaux);
    remplir(base, etat.Eleves, etat.Lignes);
    CalculerClesTri(base, etat.Eleves, etat.Lignes);
    ordre->Copier(etat.Lignes.Index1());
    f.NombreLignes = static_cast<int>(etat.Lignes.NombreAffichees());
    f.SetCaption(plTexte(TraduireOuCle("FicLstSelectionEleves")));
    f.ListeSelection->SetZoKOptions(genre.Creation ? AvecMultiSelec | AvecCreation : AvecMultiSelec);
    f.ListeSelection->SetNombreTris(niveaux);
    if (genre.Creation) {
      // Empties the entries left from an earlier opening, since the state may outlive the window's
      // use.
      ViderCreation(base, etat.Eleves);
      f.ListeSelection->ListeInterne()->Editable = true;
      f.ListeSelection->ListeInterne()->LibelleCreationCourt = plTexte(TraduireOuCle("FicLstSelectionCreationCourt"));
      f.ListeSelection->ListeInterne()->LibelleCreationLong = plTexte(TraduireOuCle("FicLstSelectionCreationLong"));
    }
    plCompte(f);
    for (const TColonneListe& c : colonnes) {
      const std::string nom = c.Nom;
      const auto cellule = [&etat, ordre, base, nom](TZoKCustomList* l, int colonne, int r, TListZoKDrawState etatCellule,
                                                     TRect& rect) {
        const TypeLigneListeSelection* ligne = ordre->Ligne(l, r);
        QPainter* p = l->Canevas();
        // The header and creation rows have no entry in the order and are left to their own
        // painters.
        if (ligne == nullptr || p == nullptr || !ligne->Affiche) return;
        if (ligne->Genre == LigneSelectionClasse) {
          p->fillRect(VersQRect(rect), VersQColor(plEnteteClasse));
          p->setPen(VersQColor(plNoir));
          // The class name goes into the class column, or into the first one, so that a list
          // without a class column still names its class rows. The other cells show the coloured
          // band alone.
          if (nom == ColonneClasse || colonne == 0)
            DessinerTexteCelluleSansFond(*p, rect, 4, 0, plTexte(TAccesClasses::GetNom(base, ligne->Numero)),
                                         DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
          return;
        }
        if (nom == ColonneClasse) return;  // the class row shows it
        const bool sansClasse = TRelationRessourceEleve::ClasseDEleve(base, ligne->Numero) == 0;
        // A student without a class is written in red, except in the birth date column and on a
        // selected row, where the pen set by the kit stays.
        const bool rouge = sansClasse && (etatCellule & gdSelected) == 0 && nom != ColonneDateNaissance;
        QFont police = p->font();
        // Bold needs both that working group and a key leaving 1 when divided by 1000: 3001 is
        // bold, 3002 is not.
        police.setBold(etat.Eleves.GroupeTravail == GroupeTravailConseils && ligne->CleGroupe % 1000 == 1);
        p->setFont(police);
        if (rouge) p->setPen(VersQColor(plRouge));
        DessinerTexteCelluleSansFond(*p, rect, 4, 0, plTexte(ValeurColonneEleve(base, etat.Eleves, ligne->Numero, nom)),
                                     DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      };
      const bool option = IndexColonneOption(nom) >= 0;
      const auto titre = [&etat, nom, option](TZoKCustomList* l, int, int r, TListZoKDrawState, TRect& rect) {
        // The title painter acts on the top row alone, leaving any other fixed row as it is.
        if (r != 0) return;
        plTitre(l, plTitreEleves(etat.Eleves, nom), rect);
        // The sort cursor of an option column, 20 pixels from the right edge, 7 below the top.
        if (QPainter* p = l->Canevas(); option && p != nullptr) p->drawImage(QPoint(rect.Right - 20, rect.Top + 7), ImageParNom("TriCurseur"));
      };
      TRappelEdition rappel;
      TPeintreCellule creation;
      if (genre.Creation) {
        rappel = plRappelCreation(&f, base, genre.Creation, nom);
        // Reads the values from the state at each paint, which is why the edit routines just store
        // an entry and ask for a repaint.
        creation = [&etat, base, nom](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& rect) {
          if (QPainter* p = l->Canevas())
            DessinerTexteCelluleSansFond(*p, rect, 4, 0, plTexte(ValeurCreation(base, etat.Eleves, nom)),
                                         DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        };
      }
      f.ListeSelection->AjouterColonne(nom, c.Largeur, {}, rappel, cellule, creation, titre);
    }
    TFicheListeSelection* fenetre = &f;
    // A refresh refills the table, so changed filters take effect.
    f.SurActualiser = [fenetre, base, ordre, remplir] { plReconstruire(*fenetre, base, *ordre, remplir, true); };
    // A click on a class row folds or unfolds it and is never a choice.
    f.SurSelectionLignes = [fenetre, base, ordre, remplir, classes] {
      TFicheListeSelection& w = *fenetre;
      TBVSkinListe* liste = w.ListeSelection;
      // The first selected class row ends the handling. The selection is emptied before the
      // rebuild, which then finds nothing to restore: folding a class also drops the students
      // chosen until then. Lists without folding skip the loop.
      for (int i = 0; classes && i < liste->NombreLignesSelectionnees(); ++i) {
        const TypeLigneListeSelection* l =
            ordre->Choisie(liste->LigneSelectionnee(i + 1));
        if (l != nullptr && l->Genre == LigneSelectionClasse) {
          BasculerClasse(w.Etat().Lignes, l->Numero);
          liste->ViderSelection();
          plReconstruire(w, base, *ordre, remplir, false);
          return;
        }
      }
      w.MettreAJourValider();
    };
    f.SurRecalculerCles = [fenetre, base, ordre, remplir] { plReconstruire(*fenetre, base, *ordre, remplir, false); };
    // A left click on the header of an option column offers its twelve option numbers.
    if (genre.OptionsEtFiltres)
      f.ListeSelection->OnMouseDown = [fenetre](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
        TBVSkinListe* liste = fenetre->ListeSelection;
        TZoKStringList* l = liste->ListeInterne();
        // The list is asked for the height of its first row, so a press below the header stays an
        // ordinary row click.
        if (bouton != Qt::LeftButton || y < 0 || y >= l->HauteurLigne(0)) return;
        // The column is found by name at that x, not by its position; the headers that are not
        // option columns give a negative index.
        const int colonne = IndexColonneOption(l->NomColonneEnX(x));
        if (colonne < 0) return;
        TBVPopupMenu menu(fenetre);
        // The group is exclusive by default in Qt, so the twelve entries show a single check.
        // Group and entries belong to the menu and go with it at the end of the handler.
        auto* groupe = new QActionGroup(&menu);
        for (int i = 1; i <= 12; ++i) {
          std::string t;
          TraduireFormat("FicLstSelectionOption_I", {i}, t);
          QAction* a = menu.addAction(plTexte(t));
          a->setCheckable(true);
          a->setChecked(fenetre->Etat().Eleves.Options[static_cast<std::size_t>(colonne)] == i);
          a->setData(i);
          groupe->addAction(a);
        }
        // The menu opens under the header, at the column's left edge rather than at the click.
        // Closing it without a choice gives null and changes nothing.
        const int gauche = l->XColonneNommee(ColonnesOptions[colonne]);
        if (QAction* choisie = menu.exec(l->mapToGlobal(QPoint(gauche, l->HauteurLigne(0)))))
          ProtegerGestionnaire([&] { ChoisirOptionColonneEleves(*fenetre, colonne, choisie->data().toInt()); });
      };
    if (genre.OptionsEtFiltres &&
        (etat.Eleves.GroupeTravail == GroupeTravailDonnees ||
         etat.Eleves.GroupeTravail == GroupeTravailEmploiDuTempsAnnuel)) {
      f.AjouterFiltre(plTexte(TraduireOuCle("FicLstSelectionAfficheEleveSansClasse")), etat.Eleves.SansClasse,
                      [fenetre](void*) {
                        // The state is reached through the window at the click, and its flag is
                        // turned over before the refresh reads it.
                        TEtatListesEleves& e = fenetre->Etat().Eleves;
                        e.SansClasse = !e.SansClasse;
                        fenetre->Actualiser();
                      },
                      nullptr, false, true);
      if (etat.Eleves.GenreCible == 3)
        f.AjouterFiltre(plTexte(TraduireOuCle("FicLstSelectionNePasAfficheElevePartition")), etat.Eleves.Partition,
                        [fenetre](void*) {
                          TEtatListesEleves& e = fenetre->Etat().Eleves;
                          e.Partition = !e.Partition;
                          fenetre->Actualiser();
                        },
                        nullptr, false, true);
    }
  };
}

}  // namespace

// The class comes first, so its column also carries the class rows' names. This is the list that
// has the option menu and the filters; two sort levels are kept.
TInitialiseurListe InitialiseurListeEleves(TNetBase* base) {
  return plInitialiseurEleves(base,
                              {{"Classe", 120, nullptr},
                               {"Nom", 80, nullptr},
                               {"Prenom", 80, nullptr},
                               {"DateNaissance", 150, nullptr},
                               {"Opt1", 100, nullptr},
                               {"Opt2", 100, nullptr},
                               {"Opt3", 100, nullptr},
                               {"Autre Option", 200, nullptr}},
                              2, &RemplirListeEleves, {true, true, nullptr});
}

TSaisiesCreationEleve SaisiesCreationEleveKit(TNetBase* base) {
  TSaisiesCreationEleve s;
  // An accepted but empty choice counts as giving up, and the first class is taken when several
  // come back.
  s.ChoisirClasse = [base](std::uint32_t& classe) {
    std::vector<std::uint32_t> choisies;
    if (!ChoisirClasses(base, false, false, &choisies) || choisies.empty()) return false;
    classe = choisies.front();
    return true;
  };
  s.SaisirTexte = [](TZoKCustomList* l, int c, int r, QString& texte) {
    // The key that ended the editing is received here and dropped; the creation row does not act
    // on it.
    TypeToucheDeValidation finale = tvRetour;
    return EditerCelluleTexte(l, 0, c, r, 25, true, false, ToucheRetour, finale, texte);
  };
  s.SaisirDate = [](TZoKCustomList* l, int c, int r, double& date) {
    TypeToucheDeValidation finale = tvRetour;
    return EditerDateDansRectangle(l, l->RectangleDeCellule(c, r), false, 0, 0, false, {}, finale, date);
  };
  return s;
}

// The entry hooks are moved into one shared object, so what they captured must stay valid while
// the window can be used. There are no option columns, hence no option menu or filters.
TInitialiseurListe InitialiseurListeElevesAvecCreation(TNetBase* base, TSaisiesCreationEleve saisies) {
  return plInitialiseurEleves(base,
                              {{"Classe", 120, nullptr},
                               {"Nom", 80, nullptr},
                               {"Prenom", 80, nullptr},
                               {"DateNaissance", 120, nullptr}},
                              2, &RemplirListeEleves,
                              {true, false, std::make_shared<TSaisiesCreationEleve>(std::move(saisies))});
}

// Class rows can fold here although there is no class column: their names then show in the first
// column.
TInitialiseurListe InitialiseurElevesRencontres(TNetBase* base) {
  return plInitialiseurEleves(base, {{"Nom", 150, nullptr}, {"Prenom", 150, nullptr}}, 1, &RemplirElevesRencontres,
                              {true, false, nullptr});
}

void SurAucunEleveRencontre(TNetBase* base, const TEtatListesEleves& etat) {
  const std::string texte =
      etat.ClasseRencontres != 0
          ? TraduireOuCle("WinAffRencontreLesProfesseursRencontrentClasse") + " " +
                TAccesClasses::GetNom(base, etat.ClasseRencontres)
          : TraduireOuCle("WinAffRencontreLesProfesseursRencontrentToutesClasse");
  (void)AfficherMessage(true, texte, TraduireOuCle("WinAffRencontreCreationImpossible"), 3, MDBOk);
}

void ChoisirOptionColonneEleves(TFicheListeSelection& fenetre, int colonne, int numero) {
  // Three option columns, 0 to 2, and numbers 1 to 12; anything else is ignored without a message.
  if (colonne < 0 || colonne > 2 || numero < 1 || numero > 12) return;
  fenetre.Etat().Eleves.Options[static_cast<std::size_t>(colonne)] = numero;
  // Only the keys are computed again, since the number changes what a column shows and how it
  // sorts, not which students are listed. The hook is empty until an initialiser has run.
  if (fenetre.SurRecalculerCles) fenetre.SurRecalculerCles();
}

TInitialiseurListe InitialiseurElevesDUneClasse(TNetBase* base) {
  const TInitialiseurListe eleves = plInitialiseurEleves(
      base, {{"Nom", 150, nullptr}, {"Prenom", 150, nullptr}, {"DateNaissance", 75, nullptr}}, 2,
      &RemplirElevesDUneClasse, {false, false, nullptr});
  return [eleves, base](TFicheListeSelection& f, void* liste) {
    // Runs first because it sets the general caption, which the class name then replaces.
    eleves(f, liste);
    const TEtatListesEleves& e = f.Etat().Eleves;
    if (e.GenreCible == 2)
      f.SetCaption(plTexte(TraduireOuCle("FicLstSelectionElevesDe") + " " + TAccesClasses::GetNom(base, e.Cible)));
  };
}

TInitialiseurListe InitialiseurListeProfesseurs(const TContexteApplication& contexte, TNetBase* base,
                                                ISourceServicesDistribution& source) {
  // The context and the source are kept by reference, so they must outlive the window's use of
  // this list.
  return [&contexte, base, &source](TFicheListeSelection& f, void*) {
    TEtatListeSelection& etat = f.Etat();
    etat.Mode = ModeListeAutre;
    auto ordre = std::make_shared<TOrdreLignes>();
    TFicheListeSelection* fenetre = &f;
    // Serves the first filling and the later refreshes. The order comes from the second index, and
    // the count is of all rows, as this list has nothing to fold.
    const auto remplir = [fenetre, base, &source, ordre] {
      TEtatListeSelection& e = fenetre->Etat();
      RemplirListeProfesseurs(base, source, e.Professeurs, e.Lignes);
      ordre->Copier(e.Lignes.Index2());
      fenetre->NombreLignes = static_cast<int>(e.Lignes.Nombre());
    };
    remplir();
    // No option at all, so no multiple selection: the closing reads just the first selected row.
    f.ListeSelection->SetZoKOptions(0);
    // A window initialised again would otherwise show the columns twice.
    f.ListeSelection->SupprimerColonnes();
    const QImage cause = ImageParNom("i+Vert");
    const struct {
      const char* Nom;
      int Largeur;
      const char* Titre;
    } colonnes[] = {{"Nom", 150, "FiclstSelectionProfesseur"}, {"CauseEchec", 20, "FiclstSelectionI"},
                    {"Apport", 60, "FiclstSelectionApport"},   {"HUtilise", 60, "FiclstSelectionUtilise"},
                    {"Reste", 60, "FiclstSelectionReste"},     {"HSMax", 60, "FiclstSelectionHSMax"}};
    for (const auto& c : colonnes) {
      const std::string nom = c.Nom;
      const QString titreColonne = plTexte(TraduireOuCle(c.Titre));
      const auto cellule = [&contexte, ordre, nom, cause](TZoKCustomList* l, int, int r, TListZoKDrawState etatCellule,
                                                          TRect& rect) {
        const TypeLigneListeSelection* ligne = ordre->Ligne(l, r);
        QPainter* p = l->Canevas();
        if (ligne == nullptr || p == nullptr) return;
        const auto texte = [&](const QString& t, int format) {
          DessinerTexteCelluleSansFond(*p, rect, 4, 0, t, format | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        };
        if (nom == "Nom") {
          // A selected row whose colour is 0 keeps the pen the kit chose for the selection; any
          // other colour is kept even when selected.
          if ((etatCellule & gdSelected) == 0 || ligne->Couleur != 0) p->setPen(VersQColor(ligne->Couleur));
          // A row with no short name is the choice of no teacher; it gets a translated label here
          // and no durations in the other columns.
          texte(ligne->NomCourt.empty() ? plTexte(TraduireOuCle("FicLstSelectionAucun")) : plTexte(ligne->NomCourt), 0);
          return;
        }
        if (nom == "CauseEchec") {
          if (ligne->Cause && !cause.isNull()) p->drawImage(QPoint(rect.Left + 2, rect.Top + 2), cause);
          return;
        }
        if (ligne->NomCourt.empty()) return;
        // The remainder is not stored but worked out: 1080 minutes brought and 990 used leave 90.
        // It is negative when more is used than brought.
        const std::int32_t minutes = nom == "Apport"     ? ligne->Apport
                                     : nom == "HUtilise" ? ligne->Utilise
                                     : nom == "Reste"    ? ligne->Apport - ligne->Utilise
                                                         : ligne->HSMax;
        std::string t;
        TOutilDuree::FormaterMinutes(contexte, minutes, t);
        texte(plTexte(t), DT_RIGHT);
      };
      const auto titre = [titreColonne](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& rect) {
        plTitre(l, titreColonne, rect);
      };
      f.ListeSelection->AjouterColonne(nom, c.Largeur, {}, {}, cellule, {}, titre);
    }
    f.SurActualiser = [fenetre, remplir] {
      remplir();
      // One header row plus the teachers; the window is then laid out again where it stands, with
      // its comment unchanged, as its height may depend on the rows.
      fenetre->ListeSelection->SetRowCount(1 + fenetre->NombreLignes);
      fenetre->Disposer(fenetre->pos(), fenetre->Commentaire);
    };
    TEtatChoixProfesseur& pr = etat.Professeurs;
    // Makes the click handler for one flag from a pointer to that member, so the three filters
    // share the same code.
    const auto filtre = [fenetre](bool TEtatChoixProfesseur::*champ) {
      return [fenetre, champ](void*) {
        TEtatChoixProfesseur& e = fenetre->Etat().Professeurs;
        e.*champ = !(e.*champ);
        fenetre->Actualiser();
      };
    };
    // The last argument may lock this filter, depending on the prepared choice, while the other
    // two can always be changed.
    f.AjouterFiltre(plTexte(TraduireOuCle("FicLstSelectionProfesseurDeLaDiscipline")), pr.FiltreDisciplines,
                    filtre(&TEtatChoixProfesseur::FiltreDisciplines), nullptr, false, FiltreDisciplinesModifiable(pr));
    // The singular label also serves when there is no subject.
    f.AjouterFiltre(plTexte(TraduireOuCle(pr.Matieres.size() <= 1 ? "FicLstSelectionProfesseurDeLaMatiere"
                                                                   : "FicLstSelectionProfesseurDesMatieres")),
                    pr.FiltreMatieres, filtre(&TEtatChoixProfesseur::FiltreMatieres), nullptr, false, true);
    f.AjouterFiltre(plTexte(TraduireOuCle("FicLstSelectionProfesseurLibres")), pr.FiltreLibres,
                    filtre(&TEtatChoixProfesseur::FiltreLibres), nullptr, false, true);
  };
}

bool ChoisirProfesseurPourService(TFicheListeSelection*& fenetre, TEtatListeSelection& etat,
                                  const TContexteApplication& contexte, TNetBase* base,
                                  ISourceServicesDistribution& source, std::vector<std::uint32_t> services,
                                  std::int64_t valeur,
                                  std::function<void(const std::vector<std::uint32_t>&, std::int64_t)> apresChoix) {
  TEtatChoixProfesseur& pr = etat.Professeurs;
  // The value and the callback are held in the caller's state while the window is open. The
  // preparation must come before the comment lines, which are built from the prepared state.
  pr.Valeur = valeur;
  pr.ApresChoix = std::move(apresChoix);
  PreparerChoixProfesseur(source, pr, std::move(services));
  QStringList commentaire;
  for (const std::string& l : CommentaireServices(contexte, base, source, pr)) commentaire << plTexte(l);
  const auto fermeture = [&etat, base](QWidget* sender, int resultat) {
    auto* f = dynamic_cast<TFicheListeSelection*>(sender);
    TEtatChoixProfesseur& e = etat.Professeurs;
    // The conditions are tested in order, so the question is put only after an OK.
    if (f != nullptr && resultat == ResultatListeOK && DemanderConfirmation(TraduireOuCle("FicLstSelection_")) == mrYes &&
        f->ListeSelection->NombreLignesSelectionnees() > 0) {
      const std::vector<const TypeLigneListeSelection*> index = etat.Lignes.Index2();
      // The painters' copy is out of reach here, so the row is looked up in the same index they
      // were copied from: selected row 1 is entry 0. The table must not be sorted otherwise in
      // between.
      const int r = static_cast<int>(f->ListeSelection->LigneSelectionnee(1)) - 1;
      if (r >= 0 && r < static_cast<int>(index.size())) {
        // The cursor is moved before the callback, which receives the services and the value but
        // no teacher number: it has to find the teacher at the cursor.
        if (TNetGenre* t = TAccesProfesseurs::Table(base)) TypeQo::AllerA(t->Curseur(), index[static_cast<std::size_t>(r)]->Numero);
        if (e.ApresChoix) e.ApresChoix(e.Services, e.Valeur);
      }
    }
    // Emptied on cancelling too. A late paint does no harm, as the painters hold their own rows.
    etat.Lignes.Vider();
  };
  const int resultat =
      ChoisirDansListe(fenetre, etat, nullptr, QPoint(300, 200), plTexte(TraduireOuCle("FicLstSelectionSelectionnez")), {},
                       {}, true, fermeture, InitialiseurListeProfesseurs(contexte, base, source), commentaire.join("\r\n"));
  // The state belongs to the caller and lives on, so the services and filters of this choice are
  // removed, and the callback is released with whatever it captured.
  pr.Services.clear();
  pr.Disciplines1.clear();
  pr.Disciplines2.clear();
  pr.Matieres.clear();
  pr.ApresChoix = nullptr;
  // Tells how the window was closed, not whether the callback ran.
  return resultat == ResultatListeOK;
}

}  // namespace brevanor
