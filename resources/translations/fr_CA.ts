<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en_US">
<context>
    <name>FullScreenDialogBox</name>
    <message>
        <location filename="../../qml/Components/FullScreenDialogBox.qml" line="+114"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FullScreenPopup</name>
    <message>
        <location filename="../../qml/Components/FullScreenPopup.qml" line="+58"/>
        <location line="+42"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MessageDialogWTimeOut</name>
    <message>
        <location filename="../../qml/Components/MessageDialogWTimeOut.qml" line="+9"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Values Modified!</source>
        <translation>Valeurs modifiées!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
</context>
<context>
    <name>MyKeyboardEntry</name>
    <message>
        <location filename="../../qml/Components/MyKeyboardEntry.qml" line="+116"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <location filename="../../qml/Components/NumberPad.qml" line="+115"/>
        <source>0 (Off), </source>
        <translation>0 (arrêt), </translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>ScreenNavigationHeader</name>
    <message>
        <location filename="../../qml/Components/ScreenNavigationHeader.qml" line="+14"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>TextInputWNumberPad</name>
    <message>
        <location filename="../../qml/Components/TextInputWNumberPad.qml" line="+31"/>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <location filename="../../qml/ui.qml" line="+143"/>
        <source>WATER PUMP ERROR: </source>
        <translation>ERREUR DE POMPE À EAU : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BREW ERROR: </source>
        <translation>ERREUR D’INFUSION : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SWIPER ERROR: </source>
        <translation>ERREUR DU RACLEUR : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PISTON ERROR: </source>
        <translation>ERREUR DU PISTON : </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cleaner low</source>
        <translation>Nettoyant bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please have cleaner available</source>
        <translation>Prévoyez du nettoyant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please refill cleaner</source>
        <translation>Remplissez le nettoyant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Clean remaining</source>
        <translation>nettoyage restant</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+10"/>
        <source>Cleans remaining</source>
        <translation>nettoyages restants</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Cleaner Invalid</source>
        <translation>Nettoyant non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drain cleaner</source>
        <translation>Videz le nettoyant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cleaner out</source>
        <translation>Plus de nettoyant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>additional clean(s) remaining</source>
        <translation>nettoyage(s) supplémentaire(s) restant(s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cleaner Empty</source>
        <translation>Nettoyant vide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cleaner Empty - Please Replace or Refill</source>
        <translation>Nettoyant vide - Remplacez ou remplissez</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>INVALID CODE ENTERED</source>
        <translation>CODE NON VALIDE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CHECK BELOW AND TRY AGAIN</source>
        <translation>VÉRIFIEZ CI-DESSOUS ET RÉESSAYEZ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRINK SELECTION UNAVAILABLE</source>
        <translation>BOISSON NON DISPONIBLE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PLEASE TRY AGAIN</source>
        <translation>VEUILLEZ RÉESSAYER</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recipe Dispense Command</source>
        <translation>Commande de recette</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> from </source>
        <translation> de </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine/Recipe is not currently available for selection?</source>
        <translation>La machine ou la recette n’est pas disponible pour le moment?</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Scan to Order</source>
        <translation>Balayez pour commander</translation>
    </message>
    <message>
        <location line="+195"/>
        <location line="+5"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+6"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>FACTORY MODE</source>
        <translation>MODE USINE</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Mobile Device Order Mode</source>
        <translation>Mode commande par appareil mobile</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please Make Selections and Enter</source>
        <translation>Faites vos choix et entrez</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This Code on the Mobile Device</source>
        <translation>ce code sur l’appareil mobile</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your Drink Will Begin In:</source>
        <translation>Votre boisson commencera dans :</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Mobile Device Ordering Only</source>
        <translation>Commandes par appareil mobile seulement</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Code unavailable</source>
        <translation>Code non disponible</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scan this Code to Order</source>
        <translation>Balayez ce code pour commander</translation>
    </message>
</context>
</TS>
